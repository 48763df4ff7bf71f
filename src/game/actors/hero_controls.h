// The play cursor and the play mouse state: the hero reads the mouse once per update step, the
// in-game interface shows the cursor and reads the mouse itself while play is paused.
#pragma once

#include "platform/input/devices.h"

#include <cstdint>

extern int CursorX;  // screen pixels, 0 to ScreenWidth
extern int CursorY;  // screen pixels, 0 to ScreenHeight
extern platform::MouseState PlayMouse;          // as read in this step
extern platform::MouseState PlayMousePrevious;  // as read in the step before
// The left button is held and the hero walks toward the cursor.
extern uint8_t MouseWalkActive;
