// The resource bank of play: the art and rule descriptors of the hero, the world, the bonuses and
// the two monster kinds.
#pragma once

#include "engine/drawable/drawable.h"

// Not yet built: every load succeeds without loading anything and every release has nothing to do.
class GameResources : public Drawable {
public:
    GameResources() = default;
    ~GameResources();

    int LoadHeroResources();
    int LoadWorldObjects();
    int LoadBonusResources();
    int LoadMonsterResources(int kind);
    void ReleaseTextures();
    void ReleaseWorldTextures();
    void ReleaseBonusTextures();
    void ReleaseKindTextures(int kind);
};
