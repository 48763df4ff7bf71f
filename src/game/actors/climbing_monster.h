// The climbing monster of a world: chases the hero along the grid, falls into dug holes, carries
// gems.
#pragma once

#include "game/object/game_object.h"

#include <array>
#include <vector>

// One candidate of the route planning: a column and the rows it joins.
struct RoutePoint {
    int32_t column = 0;
    int32_t startRow = 0;
    int32_t targetRow = 0;
};

// Behaviour comes later: only the fields, the constructor and the placing exist so far.
class Monster : public GameObject {
public:
    enum Anim {
        AppearAnim, Appear2Anim, RunLeft, RunRight, StandGroundRight, StandGroundLeft, StandLadderRight,
        StandLadderLeft, StandHBarRight, StandHBarLeft, FallRight, FallLeft, ClimbSideLeft, ClimbSideRight,
        ClimbUp, ClimbDown, ScrambleLeft, ScrambleRight, JumpLeft, JumpRight, TrapCatch, Trapped, kAnimCount
    };

    // A new appearing monster of the respawn group standing in the cell.
    Monster(int column, int row, int group);
    ~Monster() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    // Places it and clears its motion state.
    void SetPosition(double x, double groundY);

    std::array<AnimDesc, kAnimCount> anims{};
    std::vector<RoutePoint> upRoutePoints;
    std::vector<RoutePoint> downRoutePoints;
    int32_t scanStop = 0;
    int32_t chosenColumn = 0;
    int32_t chosenRow = 0;
    RoutePoint downPoint;
    RoutePoint upPoint;
    double replanTimer = 0.0;
};
