// The gem pass, the bonus pass and the bonuses' spawning (filled in later).
#include "game/scene/game_scene.h"

void GameScene::UpdateGems() {}
void GameScene::UpdateBonuses() {}
void GameScene::SpawnBonus() {}
