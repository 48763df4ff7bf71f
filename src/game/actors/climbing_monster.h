// The climbing monster of a world: chases the hero along the grid, falls into dug holes and climbs
// out, carries gems, rides teleport pads.
#pragma once

#include "game/actors/route_planning.h"
#include "game/object/game_object.h"

#include <array>

class Monster : public GameObject {
public:
    enum Anim {
        AppearAnim, Appear2Anim, RunLeft, RunRight, StandGroundRight, StandGroundLeft, StandLadderRight,
        StandLadderLeft, StandHBarRight, StandHBarLeft, FallRight, FallLeft, ClimbSideLeft, ClimbSideRight,
        ClimbUp, ClimbDown, ScrambleLeft, ScrambleRight, JumpLeft, JumpRight, TrapCatch, Trapped, kAnimCount
    };

    // Time units a monster sits in a hole before it tries to climb out.
    static constexpr double kHoleTime = 300.0;
    // Time units between two plans when the monster never comes to a cell's centre.
    static constexpr double kReplanTime = 30.0;

    // A new appearing monster of the respawn group standing in the cell.
    Monster(int column, int row, int group);
    ~Monster() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    // Places it and clears its motion state.
    void SetPosition(double x, double groundY);
    // Ladder and bar state, the sideways move, gravity and the fall.
    void UpdateVertical();
    // One movement command: 0 left, 1 right, 2 up, 3 down; other values do nothing.
    void StartMove(int direction);
    void CheckTeleport();
    // Gem handling on entering a cell.
    void TryPickUpGem();
    void TryDropGem();
    // Plans when due and starts this step's move.
    void Think();

    // Within 5 pixels of its cell's centre, across and up.
    bool CentredInCell() const;

    std::array<AnimDesc, kAnimCount> anims{};
    RoutePlanner planner;
    double replanTimer = 0.0;

private:
    // Advances one of its animation copies by the step, as the move commands do.
    void AdvanceAnim(const FrameStrip& strip, Anim anim);
    void UpdateInHole();
    void UpdateCollisionBox();
};
