// A bomb the hero puts down: it explodes after its fuse and digs a pattern of holes.
#pragma once

#include "game/object/game_object.h"

class Bomb : public GameObject {
public:
    Bomb(int column, int row);
    ~Bomb() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    AnimDesc standAnim;
    AnimDesc appearAnim;
    double fuse = 0.0;
    double explosionCountdown = 12.0;
    uint8_t exploded = 0;
    uint8_t explosionRunning = 0;
};
