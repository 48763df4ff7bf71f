// The stone monster: patrols its floor, turns at walls and ends, and (type 3) turns toward the
// hero behind it.
#pragma once

#include "game/object/game_object.h"

// Behaviour comes later: only the fields, the constructor and the placing exist so far.
class Stoneman : public GameObject {
public:
    // A stone monster of tile code 142 to 145 and type 2 or 3 standing in the cell.
    Stoneman(int column, int row, int code, int type);
    ~Stoneman() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    void SetPosition(double x, double groundY);

    AnimDesc runAnim;
    AnimDesc turnAnim;  // frame 0 faces right, NumFrames faces left
    double speedFactor = 1.0;
};
