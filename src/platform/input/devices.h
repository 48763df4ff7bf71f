// The keyboard, the mouse and the first game controller, read as immediate state in the layout
// the game's readers expect (256 key bytes, the 20-byte mouse record, the 272-byte joystick record).
#pragma once

#include "platform/os/status.h"

#include <cstdint>
#include <string>

namespace platform {

// A read of a device that is not acquired; the reader acquires it and tries again next time.
inline constexpr Status kErrNotAcquired = static_cast<Status>(0x8007000Cu);
// No such device (no controller attached).
inline constexpr Status kErrNoDevice = static_cast<Status>(0x80040154u);

enum class InputDevice : uint8_t { Keyboard, Mouse, Joystick };

// A key or button is down when the top bit of its byte is set.
inline constexpr uint8_t kDown = 0x80;

struct KeyboardState {
    uint8_t keys[256] = {};
};

struct MouseState {
    int32_t x = 0;  // relative movement since the previous read
    int32_t y = 0;
    int32_t z = 0;  // wheel, 120 per notch
    uint8_t buttons[8] = {};  // 0 left, 1 right, 2 middle, 3.. extra buttons
};
static_assert(sizeof(MouseState) == 20);

inline constexpr uint32_t kPovCentred = 0xFFFFFFFFu;

struct JoystickState {
    int32_t x = 0, y = 0, z = 0;  // axes in -1000..1000
    int32_t rx = 0, ry = 0, rz = 0;
    int32_t sliders[2] = {};
    uint32_t pov[4] = {kPovCentred, kPovCentred, kPovCentred, kPovCentred};  // hundredths of degrees
    uint8_t buttons[128] = {};
    // Velocity, acceleration and force blocks: kept for the record's size, always zero.
    int32_t unused[24] = {};
};
static_assert(sizeof(JoystickState) == 272);

inline constexpr int32_t kAxisMin = -1000;
inline constexpr int32_t kAxisMax = 1000;

// Opens the first attached controller when there is one (a script that moves a controller counts
// as one). True when a controller is now open.
bool OpenFirstJoystick();
void CloseJoystick();
bool HasJoystick();
std::string JoystickName();

// Acquisition: reads succeed only while their device is acquired. Focus loss unacquires all.
Status AcquireDevice(InputDevice device);
Status UnacquireDevice(InputDevice device);
bool IsAcquired(InputDevice device);

// Fresh controller state (pumps pending events).
Status PollJoystick();

// Each read pumps the pending window events first, so a loop that never looks at the message
// queue still sees the keys. The mouse deltas are consumed by the read.
Status ReadKeyboard(KeyboardState& out);
Status ReadMouse(MouseState& out);
Status ReadJoystick(JoystickState& out);

// The pump the reads call; the window layer installs it.
void SetInputEventPump(void (*pump)());

}  // namespace platform
