// The hero pass: the hero's update, his death and the dead hero's parts (filled in later).
#include "game/scene/game_scene.h"

void GameScene::UpdateHeroDeath() {}
void GameScene::UpdateHero() {}
void GameScene::CheckHeroDeath() {}
