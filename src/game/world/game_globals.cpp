// Storage of the shared game state.
#include "game/world/game_globals.h"

int Lives = 0;
int Score = 0;
int GemsLeft = 0;
uint8_t GemsLeftChanged = 0;
int LevelIndex = 0;
int HeldItem = 0;
uint8_t Invulnerable = 0;
int LevelComplete = 0;
int GameOver = 0;
int RestartState = 0;
uint8_t RestartRequest = 0;
double CameraX = 0.0;
double CameraY = 0.0;
int FreezeAnimations = 0;
int DebugMonsterIndex = 0;
