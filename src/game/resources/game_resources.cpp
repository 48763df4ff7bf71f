// The bank's groups and their release.
#include "game/resources/game_resources.h"

// Drops the bank's art group by group; releasing an emptied group does nothing, so the destructor
// may follow earlier releases.
GameResources::~GameResources() {
    ReleaseTextures();
    ReleaseBonusTextures();
    ReleaseWorldTextures();
    ReleaseKindTextures(1);
    ReleaseKindTextures(2);
}

void GameResources::ReleaseTextures() { common.Release(); }
void GameResources::ReleaseWorldTextures() { world.Release(); }
void GameResources::ReleaseBonusTextures() { bonus.Release(); }

void GameResources::ReleaseKindTextures(int kind) {
    // The range is checked before the cast, which would turn a negative kind into a huge index.
    if (kind >= 0 && kind < kMonsterKindGroups) kinds[size_t(kind)].Release();
}
