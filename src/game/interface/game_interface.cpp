// The in-game interface (not yet built).
#include "game/interface/game_interface.h"

#include "game/world/game_globals.h"

GameInterface InGameInterface;

GameInterface::GameInterface() {
    RestartState = 0;
    RestartRequest = 0;
}

GameInterface::~GameInterface() { Release(); }

int GameInterface::Init() { return 0; }
void GameInterface::Reset() {}
void GameInterface::Release() {}
void GameInterface::Update() {}
void GameInterface::Draw() {}
