// The loaders of the world-dependent groups: world objects, bonuses and gems, monster kinds.
#include "game/resources/descriptor_loader.h"
#include "game/resources/game_resources.h"

int GameResources::LoadWorldObjects() { return 0; }
int GameResources::LoadBonusResources() { return 0; }
int GameResources::LoadMonsterResources(int) { return 0; }
