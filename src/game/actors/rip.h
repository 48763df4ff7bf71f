// The tombstone that falls onto the cell where a closing hole crushed the hero.
#pragma once

#include "game/object/game_object.h"

class Rip : public GameObject {
public:
    // Falls from 120 pixels above its resting place in the cell.
    Rip(int column, int row);
    ~Rip() override = default;

    int Init() override { return 0; }
    // Falls and fades in, shakes the screen once on landing, and is finished 50 time units after
    // its animation has ended.
    void Update() override;
    void Draw() override;

    double gravity = 0.0;
    double fallLimit = 0.0;
    AnimDesc animation;
    uint8_t landed = 0;
    double alpha = 0.0;
    double waitTimer = 0.0;  // time units left after the animation has ended
};
