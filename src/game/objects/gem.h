// A gem of code 373 to 378 lying in the level; the hero collects every one to open the exits.
#pragma once

#include "game/object/game_object.h"
#include "game/resources/descriptors.h"

#include <array>

// Behaviour comes later: only the fields and the constructor exist so far.
class Gem : public GameObject {
public:
    Gem(double x, double y, int code);
    ~Gem() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    std::array<AnimDesc, kGemKinds> anims{};
};
