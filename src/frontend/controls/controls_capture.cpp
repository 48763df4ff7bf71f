// Taking a new binding for the waiting slot: the first key, or else the first controller button,
// that is down in this frame and that the slot can hold.
#include "frontend/controls/controls_page.h"

#include "platform/input/devices.h"

#include <cstdio>

namespace {

constexpr int kCapturedButtons = 32;

// The first key down, or -1. A device that lost its acquisition is taken back for the next frame.
int FirstKeyDown() {
    platform::KeyboardState state;
    const platform::Status status = pKeyboard->GetDeviceState(sizeof state.keys, state.keys);
    if (status == platform::kErrNotAcquired) {
        pKeyboard->Acquire();
        return -1;
    }
    if (status != 0) return -1;
    for (int code = 0; code < 256; ++code)
        if (state.keys[code] & platform::kDown) return code;
    return -1;
}

int FirstButtonDown() {
    if (!pJoystick) return -1;
    pJoystick->Poll();
    platform::JoystickState state;
    const platform::Status status = pJoystick->GetDeviceState(sizeof state, &state);
    if (status == platform::kErrNotAcquired) {
        pJoystick->Acquire();
        return -1;
    }
    if (status != 0) return -1;
    for (int button = 0; button < kCapturedButtons; ++button)
        if (state.buttons[button] & platform::kDown) return button;
    return -1;
}

}  // namespace

int ControlsPage::WaitingSlot() const {
    for (int i = 0; i < SlotCount() && i < kControlsPageSlots; ++i)
        if (waiting_[size_t(i)]) return i;
    return -1;
}

void ControlsPage::CaptureKey() {
    if (!Capturing || !pKeyboard) return;
    const int slot = WaitingSlot();
    if (slot < 0) return;
    const int key = FirstKeyDown();
    if (key >= 0) {
        // Only keys with a name can be bound; Escape and the like leave the slot waiting.
        char text[16];
        std::snprintf(text, sizeof text, "%02x ", key);
        int16_t code = 0;
        if (slot < kFirstControllerSlot && input_.ParseKeyCode(code, text)) Assign(slot, code);
        return;  // a key held while a controller slot waits keeps the controller unread
    }
    const int button = FirstButtonDown();
    if (button < 0 || slot < kFirstControllerSlot) return;
    char text[16];
    std::snprintf(text, sizeof text, "%02d ", button);
    int16_t number = 0;
    input_.ParseButtonNumber(number, text);
    Assign(slot, number);
}

void ControlsPage::Assign(int slot, int16_t code) {
    const bool controller = slot >= kFirstControllerSlot;
    const int first = controller ? kFirstControllerSlot : 0;
    const int last = controller ? kControlsPageSlots : kFirstControllerSlot;
    for (int i = first; i < last; ++i) {
        if (i == slot) continue;
        // "Up" and "DigLeft" may share a key; every other slot of the kind gives it up, so no
        // two other slots keep one binding.
        if ((slot == 0 && i == 4) || (slot == 4 && i == 0)) continue;
        if (codes_[size_t(i)] == code) {
            codes_[size_t(i)] = -1;
            BuildName(i);
        }
    }
    codes_[size_t(slot)] = code;
    BuildName(slot);
    waiting_[size_t(slot)] = false;
    Capturing = false;
}
