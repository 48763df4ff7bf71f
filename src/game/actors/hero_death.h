// One of the two parts of the dead hero, thrown up and aside.
#pragma once

#include "game/object/game_object.h"

// Behaviour comes later: only the fields and the constructor exist so far.
class HeroDeath : public GameObject {
public:
    HeroDeath(double x, double y, double vx, double vy, int part);
    ~HeroDeath() override = default;

    int Init() override { return 0; }
    void Update() override {}
    void Draw() override {}

    double dampingRate = 0.0;
    double gravity = 0.0;
    double fallLimit = 0.0;
    AnimDesc animation;
};
