// The hero the player steers: his state, his reset and placing in a cell.
#pragma once

#include "game/object/game_object.h"

#include <array>
#include <cstdint>

// Behaviour comes later: only the fields, the reset and the placing exist so far.
class Hero : public GameObject {
public:
    // The hero's private animation copies, in order.
    enum Anim {
        RunLeft, RunRight, StandGroundRight, StandGroundLeft, StandLadderRight, StandLadderLeft, StandHBarRight,
        StandHBarLeft, FallRight, FallLeft, ClimbSideLeft, ClimbSideRight, ClimbUp, ClimbDown, ScrambleLeft,
        ScrambleRight, DigGround, DigLadder, DigHBar, ExitAnim, AppearAnim, TrapCatch, kAnimCount
    };

    Hero() = default;
    ~Hero() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    // Puts the hero, fresh, into the cell: standing on its bottom edge; 0.
    int Reset(int column, int row);
    // Places him and clears his motion state.
    void SetPosition(double x, double groundY);

    std::array<uint8_t, 272> joystickState{};
    std::array<uint8_t, 256> keyState{};
    std::array<AnimDesc, kAnimCount> anims{};
    uint8_t digLeft = 0;
    uint8_t digRight = 0;
    uint8_t digHolePending = 0;
    double appearDelay = 0.0;
    double appearSparkleTimer = 0.0;
    uint8_t appearSoundPlayed = 0;
    double alpha = 0.0;
    uint8_t exiting = 0;
    uint8_t useItemRequest = 0;
    double itemCooldown = 0.0;
    double trapTimer = 0.0;
};
