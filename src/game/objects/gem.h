// A gem of code 373 to 378 lying in the level; the hero collects every one to open the exits.
#pragma once

#include "game/object/game_object.h"
#include "game/resources/descriptors.h"

#include <array>

// The fade field is the drawing size: 1 while it lies, shrinking to 0 once taken.
class Gem : public GameObject {
public:
    Gem(double x, double y, int code);
    ~Gem() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    std::array<AnimDesc, kGemKinds> anims{};
};

// A collision box of the object's box width and height centred on (cx, cy), with whole halves.
void SetCentredBox(GameObject& object, double cx, double cy);
