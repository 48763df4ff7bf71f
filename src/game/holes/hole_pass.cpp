// Digging, the hole pass and the respawn pass (filled in later).
#include "game/scene/game_scene.h"

void GameScene::UpdateHoles() {}
void GameScene::UpdateRespawns() {}
void GameScene::DigHole(int, int, double, int, bool) {}
