// Storage of the shared game state.
#include "game/world/game_globals.h"

// Defines the variables that game_globals.h declares, each with the value it holds until something
// sets it. Nearly all start at zero or false; FadePercent starts at 100, which is clear, so play
// is not dimmed before the first fade.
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
int CameraTargetX = 0;
int CameraTargetY = 0;
double HeroViewOffsetX = 0.0;
double HeroViewOffsetY = 0.0;
int FreezeAnimations = 0;
int DebugMonsterIndex = 0;
double FadePercent = 100.0;
int LevelsSinceLifeBonus = 0;
int LifeBonusThreshold = 0;
int LifeBonusCooldown = 0;
int ForceLifeBonus = 0;
ChaseTargetState ChaseTarget;
uint8_t HeroDead = 0;
uint8_t HeroExiting = 0;
uint8_t FakeHeroTargeted = 0;
uint8_t HeroWaiting = 0;
uint8_t CursorVisible = 0;
int MonsterCounter = 0;
