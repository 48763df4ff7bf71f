// The monster pass and the corpse pass (filled in later).
#include "game/scene/game_scene.h"

void GameScene::UpdateMonsters() {}
void GameScene::UpdateCorpses() {}
