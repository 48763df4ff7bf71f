// The flying messages: showing one and the message pass (filled in later).
#include "game/scene/game_scene.h"

void GameScene::UpdateMessages() {}
void GameScene::ShowMessage(const std::u16string&, double, double, int) {}
