// One of the two parts of the dead hero, thrown up and aside.
#pragma once

#include "game/object/game_object.h"

class HeroDeath : public GameObject {
public:
    // Body part 0 shows the "Death" animation, body part 1 the "DeathHammer" one.
    HeroDeath(double x, double y, double vx, double vy, int part);
    ~HeroDeath() override = default;

    // Gravity, fall limit and animation of the part; 0.
    int Init() override;
    void Update() override;
    void Draw() override;
    // Horizontal speed toward 0 by the damping rate.
    void DampSpeedX();
    // One step of flight.
    void MoveBallistic();

    double dampingRate = 0.0;  // 0.01 or 0.015 per time unit
    double gravity = 0.0;
    double fallLimit = 0.0;
    AnimDesc animation;
};
