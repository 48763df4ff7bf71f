// The flags through which the front end, play and the per-frame driver hand control to each other,
// and the copies of the game data's position the in-game interface reads. Every flag has writers
// in more than one layer (the shell sets and clears what the menu or the in-game interface raised),
// so they live here, below all of them.
#pragma once

#include <cstdint>

// 0 while the front end runs, 1 during play. Set by the game data ("RunStr"), the menu's hand-over
// to play and the shell's end of play.
extern int AppMode;
// The world (0 to 2) of the level being played: its art, sky, monsters and music.
extern int WorldIndex;

extern int AppActive;                   // 1 while the window is not minimised
extern uint8_t MenuLoadPending;         // the menu must be loaded before its next frame
extern uint8_t LevelLoadPending;        // the current level must be loaded before the next play frame
extern uint8_t VideoModeSwitchPending;  // the options screen asked for another depth or vsync
extern int NextLevelRequested;          // the in-game interface leaves a completed level
extern int QuitToMenuRequested;         // the in-game interface ends play
extern int ContinuingGame;              // the next level load keeps hero, lives and score
// Refreshed every frame by the shell from the game data, for the in-game interface.
extern uint8_t AtLastLevel;
extern uint8_t AtFirstPack;
extern uint8_t KidsSetActive;
