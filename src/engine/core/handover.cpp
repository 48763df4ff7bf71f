// Storage of the hand-over flags.
#include "engine/core/handover.h"

// The run starts in the front end, with a level load already pending for the first play frame.
int AppMode = 0;
int WorldIndex = 0;

int AppActive = 0;
uint8_t MenuLoadPending = 0;
uint8_t LevelLoadPending = 1;
uint8_t VideoModeSwitchPending = 0;
int NextLevelRequested = 0;
int QuitToMenuRequested = 0;
int ContinuingGame = 0;
uint8_t AtLastLevel = 0;
uint8_t AtFirstPack = 0;
uint8_t KidsSetActive = 0;
