// Creating, acquiring and releasing the input devices, and the key names.
#include "engine/input/input.h"

#include "engine/input/key_codes.h"
#include "engine/uini/uini.h"
#include "platform/os/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

// Holds the shared device pointers and converts key and button bindings to and from text.
// InitInput sets the pointers, Acquire and GetDeviceState work through them, and ReleaseInput
// clears them. A null device pointer means the device is absent, and Acquire and ReleaseInput skip
// it. The parsers read a binding from text, while the name methods write its display name into the
// caller's buffer.
Input AppInput;
InputSystem* pDI = nullptr;
InputDevice* pKeyboard = nullptr;
InputDevice* pMouse = nullptr;
InputDevice* pJoystick = nullptr;

namespace {

constexpr const char* kTextFile = "data\\config\\unistring.uini";
constexpr const char* kSection = "KeyName";
// Longer than any line of the file can be.
constexpr int kLongestName = 256;

// The named [KeyName] text, cut to the caller's buffer; returns its length.
int ShownName(const char* key, char16_t* text, int capacity, const char16_t* suffix = u"") {
    // The 16 extra units are for the suffix, which is added after the lookup. The longest that
    // GetJoyButtonName makes is a space and "-32767", 7 units.
    char16_t full[kLongestName + 16] = {};
    GetUnicodeProfileString(kSection, key, u"---", full, kLongestName, kTextFile);
    size_t len = std::char_traits<char16_t>::length(full);
    for (size_t i = 0; suffix[i]; ++i) full[len++] = suffix[i];
    // One unit is left alone, and it holds the zero written by Clear. This copy adds no
    // terminator, so Clear must run first.
    size_t fit = std::min(len, static_cast<size_t>(capacity - 1));
    std::copy(full, full + fit, text);
    return static_cast<int>(fit);
}

// Refuses a null or empty buffer, which also keeps capacity - 1 in ShownName from going negative.
bool Clear(char16_t* text, int capacity) {
    if (!text || capacity <= 0) return false;
    std::fill(text, text + capacity, u'\0');
    return true;
}

}  // namespace

platform::Status InputDevice::Acquire() { return platform::AcquireDevice(kind_); }
platform::Status InputDevice::Unacquire() { return platform::UnacquireDevice(kind_); }

platform::Status InputDevice::Poll() {
    // Only the joystick is polled; the other kinds report success at once.
    return kind_ == platform::InputDevice::Joystick ? platform::PollJoystick() : platform::kOk;
}

namespace {

// Reads one device's immediate state into the caller's buffer, which must be exactly its size.
template <class State>
platform::Status CopyState(platform::Status (*read)(State&), uint32_t size, void* out) {
    if (size != sizeof(State)) return kErrInvalidParam;
    State s;
    platform::Status st = read(s);
    // A failed read leaves the caller's buffer as it was.
    if (platform::Succeeded(st)) std::memcpy(out, &s, sizeof s);
    return st;
}

}  // namespace

platform::Status InputDevice::GetDeviceState(uint32_t size, void* out) {
    if (!out) return kErrInvalidParam;
    switch (kind_) {
        case platform::InputDevice::Keyboard: return CopyState(&platform::ReadKeyboard, size, out);
        case platform::InputDevice::Mouse: return CopyState(&platform::ReadMouse, size, out);
        case platform::InputDevice::Joystick: return CopyState(&platform::ReadJoystick, size, out);
    }
    return kErrInvalidParam;
}

platform::Status Input::InitInput(void*, void*) {
    // The objects are static and live until the program ends. ReleaseInput can therefore just null
    // the pointers, and a later InitInput sets them again.
    static InputSystem system;
    static InputDevice keyboard(platform::InputDevice::Keyboard);
    static InputDevice mouse(platform::InputDevice::Mouse);
    static InputDevice joystick(platform::InputDevice::Joystick);
    pDI = &system;
    pKeyboard = &keyboard;
    pMouse = &mouse;
    // Without a controller play and menus work; its bindings stay inert.
    pJoystick = platform::OpenFirstJoystick() ? &joystick : nullptr;
    return platform::kOk;
}

// The result of each single device is dropped, so the return value says nothing about them.
platform::Status Input::Acquire(void*, int acquire) {
    for (InputDevice* device : {pKeyboard, pMouse, pJoystick}) {
        if (!device) continue;
        if (acquire) device->Acquire();
        else device->Unacquire();
    }
    return platform::kOk;
}

void Input::ReleaseInput() {
    if (!pDI) return;
    // Takes the addresses of the pointers, since the globals themselves must be cleared.
    for (InputDevice** device : {&pKeyboard, &pMouse, &pJoystick}) {
        if (!*device) continue;
        (*device)->Unacquire();
        *device = nullptr;
    }
    // Closed only after the joystick has been unacquired above.
    platform::CloseJoystick();
    pDI = nullptr;
}

// Accepts exactly two hex digits and a space, in either case, and only for a code in
// kSupportedKeys: "1E " matches 0x1e if the table has it. On failure it returns 0 and leaves the
// code unchanged.
int Input::ParseKeyCode(int16_t& code, const char* text) {
    if (!text) return 0;
    for (const SupportedKey& key : kSupportedKeys) {
        char expected[8];
        std::snprintf(expected, sizeof expected, "%02x ", static_cast<unsigned>(key.code));
        if (std::strlen(text) != 3) return 0;
        bool same = true;
        for (int i = 0; i < 3; ++i) {
            char c = text[i];
            // The expected text is printed in lower case, so the input is folded to match.
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != expected[i]) same = false;
        }
        if (same) {
            code = key.code;
            return 1;
        }
    }
    return 0;
}

int Input::ParseButtonNumber(int16_t& button, const char* text) {
    double value = platform::ParseReal(text ? text : "");
    // Kept in a range where the conversion is defined; the stored value wraps to 16 bits.
    if (!std::isfinite(value)) value = 0.0;
    // The clamp would let a value that is not a number through, so that case is replaced before
    // it.
    value = std::clamp(std::trunc(value), -2147483648.0, 2147483647.0);
    // Only the low 16 bits stay: 65537 becomes 1, and 40000 becomes -25536.
    button = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(static_cast<int32_t>(value))));
    return 1;
}

int Input::GetKeyName(int16_t code, char16_t* text, int capacity) {
    if (!Clear(text, capacity)) return 0;
    // Handled before the table search, so an unbound key shows a name of its own instead of an
    // empty text.
    if (code == kNoKey) return ShownName("DIK_NONE", text, capacity);
    const SupportedKey* key = FindSupportedKey(code);
    // An unbindable code has no name: an empty text of length 0.
    return key ? ShownName(key->name, text, capacity) : 0;
}

int Input::GetJoyButtonName(int16_t button, char16_t* text, int capacity) {
    if (!Clear(text, capacity)) return 0;
    if (button == -1) return ShownName("DIK_NONE", text, capacity);
    std::u16string number = u" ";
    // Buttons count from 0 but are shown from 1, so button 0 gets the suffix " 1".
    for (char c : std::to_string(button + 1)) number.push_back(static_cast<char16_t>(c));
    return ShownName("DIK_JOYBUTTON", text, capacity, number.c_str());
}
