// The drawing component of every game object; constructing one fills the sine and cosine tables.
#pragma once

#include "engine/drawable/drawable.h"

class Sprite : public Drawable {
public:
    Sprite();
    // The scratch effect record joins this class together with the effect lists.
};
