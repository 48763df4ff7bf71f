// Device states kept from our own event processing, acquisition and the reads.
#include "platform/input/devices.h"

#include "platform/input/device_events.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// The single record behind every function here: the On... handlers write it, and the Read...
// functions copy from it. It has no lock, so events and reads must not run at the same time on
// different threads.
struct Devices {
    KeyboardState keyboard;
    MouseState mouse;  // deltas accumulated since the last read
    JoystickState joystick;
    // Indexed by the value of InputDevice, so a new device needs a larger array.
    bool acquired[3] = {};
    SDL_Joystick* sdlJoystick = nullptr;
    // Makes HasJoystick true without an SDL handle.
    bool scriptedJoystick = false;
    void (*pump)() = nullptr;
};

// Built on first use, so it is ready even for a call made during static initialisation.
Devices& State() {
    static Devices d;
    return d;
}

bool& Acquired(InputDevice device) { return State().acquired[static_cast<int>(device)]; }

void Pump() {
    if (State().pump) State().pump();
}

// Adding half the divisor rounds to the nearest step. Each sign has its own divisor so that both
// ends are reached exactly: 32767 gives 1000, -32768 gives -1000, and 16 still gives 0.
int32_t ScaleAxis(int32_t value) {
    // -32768..32767 onto -1000..1000 with 0 staying 0.
    int32_t scaled = value >= 0 ? (value * 1000 + 16383) / 32767 : -((-value * 1000 + 16384) / 32768);
    return std::clamp(scaled, kAxisMin, kAxisMax);
}

}  // namespace

void SetInputEventPump(void (*pump)()) { State().pump = pump; }

bool OpenFirstJoystick() {
    Devices& d = State();
    // A second call leaves the open handle and the current axis state alone.
    if (d.sdlJoystick || d.scriptedJoystick) return true;
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
    if (SDL_NumJoysticks() <= 0) return false;
    d.sdlJoystick = SDL_JoystickOpen(0);
    // Nothing from an earlier controller carries over: axes at 0, buttons up, hats centred.
    d.joystick = JoystickState{};
    return d.sdlJoystick != nullptr;
}

// The scripted flag stays set, so HasJoystick can still be true afterwards, but the device must be
// acquired again.
void CloseJoystick() {
    Devices& d = State();
    if (d.sdlJoystick) SDL_JoystickClose(d.sdlJoystick);
    d.sdlJoystick = nullptr;
    Acquired(InputDevice::Joystick) = false;
}

bool HasJoystick() { return State().sdlJoystick != nullptr || State().scriptedJoystick; }

std::string JoystickName() {
    if (State().sdlJoystick) {
        const char* name = SDL_JoystickName(State().sdlJoystick);
        return name ? name : "";
    }
    return State().scriptedJoystick ? "Scripted controller" : "";
}

int32_t OpenJoystickInstance() {
    return State().sdlJoystick ? SDL_JoystickInstanceID(State().sdlJoystick) : -1;
}

void SetScriptedJoystick(bool present) { State().scriptedJoystick = present; }

Status AcquireDevice(InputDevice device) {
    if (device == InputDevice::Joystick && !HasJoystick()) return kErrNoDevice;
    // Acquiring a device already held changes nothing, so movement gathered since the last read is
    // kept.
    if (!Acquired(device)) {
        Acquired(device) = true;
        // Movement made while another program had the mouse is not ours.
        if (device == InputDevice::Mouse) {
            // Only the movement is dropped; the button states stay, because a button may still be
            // held.
            State().mouse.x = State().mouse.y = State().mouse.z = 0;
            // The game owns the mouse while it has it: movement is relative and unbounded.
            if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetRelativeMouseMode(SDL_TRUE);
        }
    }
    return kOk;
}

Status UnacquireDevice(InputDevice device) {
    // Relative mode is ended only by a caller that really held the mouse, so a spare unacquire
    // does not disturb the cursor mode.
    if (device == InputDevice::Mouse && Acquired(device) && SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
    }
    Acquired(device) = false;
    return kOk;
}

bool IsAcquired(InputDevice device) { return Acquired(device); }

Status PollJoystick() {
    if (!HasJoystick()) return kErrNoDevice;
    Pump();
    return Acquired(InputDevice::Joystick) ? kOk : kErrNotAcquired;
}

Status ReadKeyboard(KeyboardState& out) {
    // Pumping comes before the acquisition check because a pumped event may be the focus loss that
    // unacquires the device. The read then fails instead of returning stale keys.
    Pump();
    if (!Acquired(InputDevice::Keyboard)) return kErrNotAcquired;
    out = State().keyboard;
    return kOk;
}

Status ReadMouse(MouseState& out) {
    Pump();
    if (!Acquired(InputDevice::Mouse)) return kErrNotAcquired;
    MouseState& m = State().mouse;
    out = m;
    // Movement is a sum and starts again after each successful read, while buttons are levels and
    // persist. A read that fails above consumes nothing.
    m.x = m.y = m.z = 0;
    return kOk;
}

Status ReadJoystick(JoystickState& out) {
    if (!HasJoystick()) return kErrNoDevice;
    Pump();
    if (!Acquired(InputDevice::Joystick)) return kErrNotAcquired;
    out = State().joystick;
    return kOk;
}

// Recorded whether or not the keyboard is acquired, so the first read after acquiring shows keys
// already held. Code 0 is skipped, or all keys without a code would share byte 0.
void OnKeyboardKey(uint8_t dik, bool down) {
    if (dik != 0) State().keyboard.keys[dik] = down ? kDown : 0;
}

void OnMouseMotion(int32_t dx, int32_t dy) {
    // Unlike buttons, movement counts only while the mouse is held.
    if (!Acquired(InputDevice::Mouse)) return;
    State().mouse.x += dx;
    State().mouse.y += dy;
}

void OnMouseWheel(int32_t notches) {
    if (!Acquired(InputDevice::Mouse)) return;
    State().mouse.z += notches * 120;
}

void OnMouseButton(int button, bool down) {
    if (button >= 0 && button < 8) State().mouse.buttons[button] = down ? kDown : 0;
}

void OnJoystickAxis(int axis, int32_t value) {
    JoystickState& j = State().joystick;
    // Axes 0 to 5 fill x to rz and 6 and 7 the sliders; higher numbers are ignored.
    int32_t v = ScaleAxis(value);
    switch (axis) {
        case 0: j.x = v; break;
        case 1: j.y = v; break;
        case 2: j.z = v; break;
        case 3: j.rx = v; break;
        case 4: j.ry = v; break;
        case 5: j.rz = v; break;
        case 6: j.sliders[0] = v; break;
        case 7: j.sliders[1] = v; break;
        default: break;
    }
}

void OnJoystickButton(int button, bool down) {
    if (button >= 0 && button < 128) State().joystick.buttons[button] = down ? kDown : 0;
}

void OnJoystickHat(int hat, uint32_t pov) {
    if (hat >= 0 && hat < 4) State().joystick.pov[hat] = pov;
}

void OnInputFocusLost() {
    Devices& d = State();
    for (bool& a : d.acquired) a = false;
    // Keys released while another window has the focus never arrive here.
    std::memset(d.keyboard.keys, 0, sizeof d.keyboard.keys);
    // Mouse movement can stay, since the next AcquireDevice zeroes it.
    std::memset(d.mouse.buttons, 0, sizeof d.mouse.buttons);
}

void ResetInputDevices() {
    Devices& d = State();
    // The handle must be closed before the record is overwritten, or it would be lost. The pump is
    // carried over because the window layer installed it.
    CloseJoystick();
    auto pump = d.pump;
    d = Devices{};
    d.pump = pump;
}

}  // namespace platform
