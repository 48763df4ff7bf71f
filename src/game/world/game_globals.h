// Every variable the play of a level shares with the in-game interface and the per-frame driver
// (WorldIndex lives with the hand-over flags in engine/core/handover.h).
#pragma once

#include <cstdint>

// Lives, score and the gem count.
extern int Lives;  // 5 when a new game starts; no upper limit
extern int Score;  // kept across levels
extern int GemsLeft;
extern uint8_t GemsLeftChanged;  // a gem was counted off; the status bar pulses and clears it
extern int LevelIndex;           // 0-based level in its pack
extern int HeldItem;             // 0, 269 trap, 271 bomb or 272 fake hero
extern uint8_t Invulnerable;     // monsters do not kill the hero

// The end of a level and the restart hand-shake.
extern int LevelComplete;
extern int GameOver;
extern int RestartState;  // 0 playing, 1 restart wanted, 2 rebuild the level now
extern uint8_t RestartRequest;  // the interface's Restart button: treated as the hero's death

// The camera: the view's top-left corner in level pixels, eased toward its target.
extern double CameraX;
extern double CameraY;
extern int CameraTargetX;  // positional sounds pan against CameraTargetX + 400
extern int CameraTargetY;
extern double HeroViewOffsetX;  // the hero's offset from the view's centre
extern double HeroViewOffsetY;

// Clear while the update steps advance animations, set while the layers render.
extern int FreezeAnimations;
// The monster of the scene's monster list whose debug text is shown.
extern int DebugMonsterIndex;
// The fade of play in percent (100 clear, 0 black), kept by the in-game interface.
extern double FadePercent;

// The life bonus: level starts since the last one, the counts that decide the next one, and the
// debug switch that ignores the cooldown.
extern int LevelsSinceLifeBonus;
extern int LifeBonusThreshold;
extern int LifeBonusCooldown;
extern int ForceLifeBonus;

// What the monsters chase: the hero, or the first fake hero.
struct ChaseTargetState {
    double x = 0.0;
    double y = 0.0;
    int column = 0;
    int row = 0;
};
extern ChaseTargetState ChaseTarget;
extern uint8_t HeroDead;
extern uint8_t HeroExiting;
extern uint8_t FakeHeroTargeted;
extern uint8_t HeroWaiting;    // set by the hero's reset, cleared by his first command
extern uint8_t CursorVisible;  // the play cursor is shown
// The running number of monsters, climbing and stone alike.
extern int MonsterCounter;
