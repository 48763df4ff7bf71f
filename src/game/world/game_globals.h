// Every variable the play of a level shares with the in-game interface and the per-frame driver.
#pragma once

#include <cstdint>

extern int Lives;
extern int Score;
extern int GemsLeft;
extern uint8_t GemsLeftChanged;
extern int LevelIndex;  // 0-based level in its pack
extern int HeldItem;
extern uint8_t Invulnerable;
extern int LevelComplete;
extern int GameOver;
extern int RestartState;  // 0 playing, 1 restart wanted, 2 rebuild the level now
extern uint8_t RestartRequest;
extern double CameraX;
extern double CameraY;
// Clear while the update steps advance animations, set while the layers render.
extern int FreezeAnimations;
// The monster of the scene's monster list whose debug text is shown.
extern int DebugMonsterIndex;
