// The passes of exits, teleport pads, gem pointers and escape ladders (filled in later).
#include "game/scene/game_scene.h"

void GameScene::UpdateExits() {}
void GameScene::UpdateTeleports() {}
void GameScene::UpdatePointers() {}
void GameScene::UpdateEscapeLadders() {}
