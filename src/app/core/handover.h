// The flags through which the front end, play and the per-frame driver hand control to each other,
// and the copies of the game data's position the in-game interface reads.
#pragma once

#include <cstdint>

extern int AppActive;                   // 1 while the window is not minimised
extern uint8_t MenuLoadPending;         // the menu must be loaded before its next frame
extern uint8_t LevelLoadPending;        // the current level must be loaded before the next play frame
extern uint8_t VideoModeSwitchPending;  // the options screen asked for another depth or vsync
extern int NextLevelRequested;          // the in-game interface leaves a completed level
extern int QuitToMenuRequested;         // the in-game interface ends play
extern int ContinuingGame;              // the next level load keeps hero, lives and score
extern uint8_t AtLastLevel;
extern uint8_t AtFirstPack;
extern uint8_t KidsSetActive;
