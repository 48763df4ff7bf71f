// The decoy the hero puts down: the monsters chase it for a while.
#pragma once

#include "game/object/game_object.h"

class FakeHero : public GameObject {
public:
    FakeHero(int column, int row);
    ~FakeHero() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    AnimDesc standAnim;
    AnimDesc appearAnim;
    AnimDesc disappearAnim;
    double life = 0.0;
    uint8_t vanishSoundPlayed = 0;
};
