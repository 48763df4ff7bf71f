// The keyboard, mouse and first game controller of the game, and the key names and key-code texts
// of the key-binding page.
#pragma once

#include "platform/input/devices.h"
#include "platform/os/status.h"

#include <cstdint>
#include <string>

// One input device as its readers see it: acquisition and immediate state.
class InputDevice {
public:
    explicit InputDevice(platform::InputDevice kind) : kind_(kind) {}
    platform::Status Acquire();
    platform::Status Unacquire();
    platform::Status Poll();
    // Fills `size` bytes: 256 for the keyboard, 20 for the mouse, 272 for the controller. A device
    // that is not acquired reports platform::kErrNotAcquired; the reader acquires it.
    platform::Status GetDeviceState(uint32_t size, void* out);
    platform::InputDevice Kind() const { return kind_; }

private:
    platform::InputDevice kind_;
};

// The input system itself (exists between InitInput and ReleaseInput).
struct InputSystem {};

extern InputSystem* pDI;
extern InputDevice* pKeyboard;
extern InputDevice* pMouse;
extern InputDevice* pJoystick;  // null without a controller

inline constexpr platform::Status kErrInvalidParam = static_cast<platform::Status>(0x80070057u);

class Input {
public:
    // 0, or the failing status.
    platform::Status InitInput(void* instance, void* window);
    // Acquires (non-zero) or unacquires (0) every existing device; returns 0.
    platform::Status Acquire(void* window, int acquire);
    void ReleaseInput();

    // 1 and `code` set when `text` is, ignoring case, the "%02x " text of a supported code.
    int ParseKeyCode(int16_t& code, const char* text);
    // The text's decimal value truncated to 16 bits; always 1.
    int ParseButtonNumber(int16_t& button, const char* text);
    // The key's shown name in a zeroed buffer of `capacity` units, cut to fit; returns its
    // length (0 for a code that cannot be bound).
    int GetKeyName(int16_t code, char16_t* text, int capacity);
    // The shown name of a controller button (numbered from 1 on screen).
    int GetJoyButtonName(int16_t button, char16_t* text, int capacity);

    // Drops the oldest typed key and appends the key's low byte (nothing for a zero byte).
    void PushTypedKey(uint32_t key);
    // True when the buffer ends with `code` exactly; the buffer is then reset.
    bool CheckTypedCode(const char* code);
};

// The last 30 typed keys as virtual-key bytes; "0" fills what has not been typed yet.
inline constexpr size_t kTypedCodeLength = 30;
extern std::string TypedCodeBuffer;

extern Input AppInput;
