// The stone monster: patrols its floor, turns at walls and ends, and (type 3) turns toward the
// hero behind it.
#pragma once

#include "game/object/game_object.h"

class Stoneman : public GameObject {
public:
    // A stone monster of tile code 142 to 145 and type 2 or 3 standing in the cell.
    Stoneman(int column, int row, int code, int type);
    ~Stoneman() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    // Places it and clears its motion state.
    void SetPosition(double x, double groundY);
    // Turns at floor ends and, for type 3, toward a target behind it; sets the step's speed.
    void Think();
    // 0 left or 1 right: facing, the run animation and the speed; other values do nothing.
    void SetDirection(int direction);
    // The sideways move, turning at walls, caving in fresh holes underneath.
    void Move();
    // The target stands behind the monster in its row with a walkable floor between.
    bool HeroBehindInRow(int column) const;

    AnimDesc runAnim;
    AnimDesc turnAnim;  // frame 0 faces right, NumFrames faces left
    double speedFactor = 1.0;
};
