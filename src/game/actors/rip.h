// The tombstone that falls onto the cell where a closing hole crushed the hero.
#pragma once

#include "game/object/game_object.h"

// Behaviour comes later: only the fields and the constructor exist so far.
class Rip : public GameObject {
public:
    Rip(int column, int row);
    ~Rip() override = default;

    int Init() override { return 0; }
    void Update() override {}
    void Draw() override {}

    double gravity = 0.0;
    double fallLimit = 0.0;
    AnimDesc animation;
    uint8_t landed = 0;
    double alpha = 0.0;
    double waitTimer = 0.0;
};
