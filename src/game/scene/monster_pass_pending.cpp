// Stand-ins until the hero, holes and gem passes land; removed when they do.
#include "game/scene/game_scene.h"

void GameScene::RebuildCollideLists() {}
void GameScene::QueueRespawn(int) {}
