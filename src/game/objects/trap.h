// A trap the hero puts down: it arms itself, then catches climbing monsters and the hero.
#pragma once

#include "game/object/game_object.h"

class Trap : public GameObject {
public:
    Trap(int column, int row);
    ~Trap() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    AnimDesc standAnim;
    AnimDesc appearAnim;
    AnimDesc catchAnim;
    double armingCountdown = 0.0;  // -1 once armed
};
