// The play cursor and the play mouse state, shared by the hero (who reads the mouse while playing)
// and the in-game interface (which reads it while play is paused).
#pragma once

#if __has_include("game/actors/hero_controls.h")
#include "game/actors/hero_controls.h"
#else
#include "platform/input/devices.h"

#include <cstdint>

#define DF2_INTERFACE_DEFINES_PLAY_CURSOR 1
extern int CursorX;  // screen pixels, 0 to ScreenWidth
extern int CursorY;  // screen pixels, 0 to ScreenHeight
extern platform::MouseState PlayMouse;          // as read in this step
extern platform::MouseState PlayMousePrevious;  // as read in the step before
extern uint8_t MouseWalkActive;
#endif
