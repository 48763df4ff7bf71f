// The base of every level object and of the three scene objects of play.
#pragma once

#include "engine/drawable/sprite.h"
#include "engine/input/input.h"

// Not yet built: the grid access and the physics; only the members the driver and the debug
// keys reach are here.
class GameObject {
public:
    GameObject() = default;

    // 0 on success.
    virtual int Init() { return 0; }
    virtual void Update() {}
    // Renders while FreezeAnimations is set; otherwise only advances the animations.
    virtual void Draw() {}

    Sprite sprite;
    Input input;
    int DebugOverlay = 0;
    double posx = 0.0;
    double y = 0.0;
    int column = 0;
    int row = 0;
    int finished = 0;

protected:
    // Owners delete objects as their own class.
    ~GameObject() = default;
};
