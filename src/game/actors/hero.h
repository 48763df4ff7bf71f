// The hero the player steers.
#pragma once

#include "game/object/game_object.h"

// Not yet built: state, commands, physics, controls and drawing.
class Hero final : public GameObject {
public:
    Hero() = default;
    ~Hero() = default;
};
