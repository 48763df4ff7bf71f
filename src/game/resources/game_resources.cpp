// The resource bank (not yet built).
#include "game/resources/game_resources.h"

GameResources::~GameResources() {
    ReleaseTextures();
    ReleaseBonusTextures();
    ReleaseWorldTextures();
    ReleaseKindTextures(1);
    ReleaseKindTextures(2);
}

int GameResources::LoadHeroResources() { return 0; }
int GameResources::LoadWorldObjects() { return 0; }
int GameResources::LoadBonusResources() { return 0; }
int GameResources::LoadMonsterResources(int) { return 0; }
void GameResources::ReleaseTextures() {}
void GameResources::ReleaseWorldTextures() {}
void GameResources::ReleaseBonusTextures() {}
void GameResources::ReleaseKindTextures(int) {}
