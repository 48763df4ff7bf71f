// The root of the engine's class chain: owner of the graphics device, its vertex buffers and the
// diagnostic font. One global object, MainRenderer, does the device work.
#pragma once

#include "platform/os/status.h"

// Not yet built beyond its place in the class chain: the device, its states and the two inits.
class Renderer {
public:
    Renderer() = default;
};
