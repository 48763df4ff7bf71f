// The marker that hovers over a gem buried in brick; it vanishes when the brick is dug.
#pragma once

#include "game/object/game_object.h"

class Pointer : public GameObject {
public:
    Pointer(double x, double y, int kind);
    ~Pointer() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    AnimDesc standAnim;
    AnimDesc deathAnim;
    uint8_t standing = 1;
};
