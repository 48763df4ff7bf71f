// The resource bank of play: the art and rule descriptors of the hero, the world, the bonuses and
// the two monster kinds, kept in groups that are released separately.
#pragma once

#include "game/object/game_object.h"
#include "game/resources/descriptors.h"
#include "game/resources/texture_group.h"

#include <array>

inline constexpr int kMonsterKindGroups = 200;  // indexed by monster kind; kinds 1 and 2 are used

// A game object only for its drawing base (the loaders live there); never in an object list. The
// game scene creates one bank per game and deletes it when play ends.
class GameResources : public GameObject {
public:
    GameResources() = default;
    GameResources(const GameResources&) = delete;
    GameResources& operator=(const GameResources&) = delete;
    // Releases the common, bonus and world groups and the kinds 1 and 2.
    virtual ~GameResources();

    int Init() override { return 0; }
    void Update() override {}
    void Draw() override {}

    // The common group: hero, items, placed objects, effects, message font and hint texts.
    int LoadHeroResources();
    // The world group: exits, gem pointers, teleport pads and escape-ladder pieces of WorldIndex.
    int LoadWorldObjects();
    // The bonus group: the life bonus, the gems and the score bonuses of WorldIndex.
    int LoadBonusResources();
    // The group of monster kind 1 (climbing) or 2 (stone) of WorldIndex.
    int LoadMonsterResources(int kind);

    void ReleaseTextures();       // the common group
    void ReleaseWorldTextures();
    void ReleaseBonusTextures();
    void ReleaseKindTextures(int kind);  // a kind outside 0..199 has no group

    TextureGroup common;
    TextureGroup bonus;
    std::array<TextureGroup, kMonsterKindGroups> kinds;
    TextureGroup world;
};
