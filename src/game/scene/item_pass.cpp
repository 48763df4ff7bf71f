// The passes of pickups, fake heroes, traps and bombs (filled in later).
#include "game/scene/game_scene.h"

void GameScene::UpdateItems() {}
void GameScene::UpdateFakeHeroes() {}
void GameScene::UpdateTraps() {}
void GameScene::UpdateBombs() {}
