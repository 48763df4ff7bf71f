// The body of a monster killed by a bomb: thrown up and aside, it falls out of the level.
#pragma once

#include "game/object/game_object.h"

class MonsterCorpse : public GameObject {
public:
    // Kind: the killed monster's actor type (1 climbing, 2 or 3 stone).
    MonsterCorpse(double x, double y, double vx, double vy, int kind);
    ~MonsterCorpse() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    double dampingRate = 0.0;  // horizontal speed lost per time unit
    double gravity = 0.0;
    double fallLimit = 0.0;
    AnimDesc animation;
};
