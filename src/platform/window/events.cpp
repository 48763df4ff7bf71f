// The event pump and the translation of SDL events into window messages and device states.
#include "platform/window/events.h"

#include "platform/input/device_events.h"
#include "platform/input/devices.h"
#include "platform/input/scancodes.h"
#include "platform/os/codepage.h"
#include "platform/window/event_translation.h"
#include "platform/window/messages.h"
#include "platform/window/script.h"
#include "platform/window/virtual_keys.h"

#include <bitset>

namespace platform {
namespace {

// Turns SDL events into queued window messages and input device states, and tracks the window's
// focus, minimising and held keys along the way. PumpEvents drains SDL's queue through
// TranslateSdlEvent and then runs the script events that are due. Keys feed both the device state
// and the message queue, mouse and joystick input goes to the devices, and focus changes meet in
// PostActivate. The shared WindowState filters out repeated notifications and supplies the key
// history the messages need. InitEvents must succeed before SDL events are polled, while script
// events run without it.
constexpr uint32_t kMinimisedFlag = 1u << 16;
// Low word 1 and high word 0x0200, which makes 0x02000001.
constexpr intptr_t kSetCursorClientMove = 1 | (0x0200 << 16);  // client area, mouse move

struct WindowState {
    bool eventsReady = false;
    bool shownNotified = false;
    bool active = false;
    bool minimised = false;
    uint32_t minimiseCount = 0;
    // Indexed by scancode. OnKey changes single keys, and losing activation clears them all.
    std::bitset<SDL_NUM_SCANCODES> held;
    bool cursorMessagePending = false;
};

WindowState& WindowEventState() {
    static WindowState w;
    return w;
}

bool Held(SDL_Scancode s) { return WindowEventState().held.test(static_cast<size_t>(s)); }

bool AltHeld() { return Held(SDL_SCANCODE_LALT) || Held(SDL_SCANCODE_RALT); }

// Updates the state first and then queues the message, so the queries already give the new state
// when the message is handled. The count rises only on the step from not minimised to minimised. A
// minimise posts wParam 0x10000 (inactive, high word set), a plain activation posts 1.
void PostActivate(bool active, bool minimised) {
    WindowState& w = WindowEventState();
    if (minimised && !w.minimised) ++w.minimiseCount;
    w.active = active;
    w.minimised = minimised;
    if (!active) {
        OnInputFocusLost();
        // Keys let go of while another window has the focus send nothing here.
        w.held.reset();
    }
    PostMessage(kMsgActivate, (active ? kActivateActive : kActivateInactive) | (minimised ? kMinimisedFlag : 0), 0);
}

bool IsExtendedKey(SDL_Scancode s) {
    switch (s) {
        case SDL_SCANCODE_RCTRL: case SDL_SCANCODE_RALT: case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_KP_DIVIDE: case SDL_SCANCODE_INSERT: case SDL_SCANCODE_DELETE:
        case SDL_SCANCODE_HOME: case SDL_SCANCODE_END: case SDL_SCANCODE_PAGEUP:
        case SDL_SCANCODE_PAGEDOWN: case SDL_SCANCODE_LEFT: case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_UP: case SDL_SCANCODE_DOWN:
            return true;
        default:
            return false;
    }
}

void OnKey(const SDL_KeyboardEvent& key, bool down) {
    SDL_Scancode scancode = key.keysym.scancode;
    // The bitset throws on an index outside its range, so the check comes before the first lookup.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return;
    bool wasDown = Held(scancode);
    if (!down && !wasDown) return;  // a release we never saw pressed (focus came back)
    WindowEventState().held.set(static_cast<size_t>(scancode), down);
    uint8_t dik = DikFromScancode(scancode);
    // The device learns of the key before the virtual-key test, so a key without a virtual-key
    // code still reaches device reads but posts no message.
    OnKeyboardKey(dik, down);

    uint32_t vk = VirtualKeyOf(scancode, key.keysym.sym);
    if (vk == 0) return;
    // The held bit is already cleared here, so when the only held Alt is released AltHeld() is
    // false. The second test keeps that release a system key with the Alt bit set.
    bool alt = AltHeld() || (!down && (scancode == SDL_SCANCODE_LALT || scancode == SDL_SCANCODE_RALT));
    bool system = alt || vk == kVkF10 || vk == kVkMenu;
    // Packs the key details: repeat count 1, scan code from bit 16, extended key in bit 24, Alt in
    // 29, previously down in 30, release in 31. With a dik of 0xCD and no Alt, an extended key
    // gives 0x014D0001 on the first press, 0x414D0001 on a repeat and 0xC14D0001 on release.
    intptr_t lParam = 1 | (static_cast<intptr_t>(dik & 0x7F) << 16);
    if (IsExtendedKey(scancode)) lParam |= intptr_t{1} << 24;
    if (alt) lParam |= intptr_t{1} << 29;
    if (wasDown) lParam |= intptr_t{1} << 30;
    if (!down) lParam |= intptr_t{1} << 31;
    uint32_t code = down ? (system ? kMsgSysKeyDown : kMsgKeyDown) : (system ? kMsgSysKeyUp : kMsgKeyUp);
    PostMessage(code, vk, lParam);
}

void OnText(const char* utf8) {
    // Alt with a key is a system key (a menu shortcut), never typed text.
    if (AltHeld()) return;
    // Each UTF-16 unit is converted on its own and posts at most one byte; a unit that converts to
    // 0 is dropped. Control characters such as Return and Tab come from TranslateMessage instead.
    std::u16string units = Utf8ToUtf16(utf8);
    for (char16_t unit : units) {
        uint8_t byte = Utf16ToCodePage(MessageCodePage(), unit);
        if (byte != 0) PostMessage(kMsgChar, byte, 1);
    }
}

// SDL may report one change through two events, and the guards let either order work. If the
// minimise comes first, the focus loss finds the window inactive and cannot clear the minimised
// state. If the focus loss comes first, the minimise still posts, because w.minimised is false. A
// restore of a window that is active and not minimised posts nothing.
void OnWindowEvent(const SDL_WindowEvent& e) {
    WindowState& w = WindowEventState();
    switch (e.event) {
        case SDL_WINDOWEVENT_SHOWN: NotifyWindowShown(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!w.active) PostActivate(true, w.minimised);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (w.active) PostActivate(false, false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!w.minimised) PostActivate(false, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (w.minimised || !w.active) PostActivate(true, false);
            break;
        case SDL_WINDOWEVENT_ENTER: PostMessage(kMsgSetCursor, 0, kSetCursorClientMove); break;
        case SDL_WINDOWEVENT_CLOSE: PostMessage(kMsgClose); break;
        default: break;
    }
}

// SDL numbers the buttons left 1, middle 2, right 3, while the device order is left, right,
// middle, so those two swap. Buttons 6 to 8 become 5 to 7, and other numbers give -1.
int MouseButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return sdlButton >= 6 && sdlButton <= 8 ? sdlButton - 1 : -1;
    }
}

// Angles are in hundredths of a degree, clockwise from up, so right is 9000. The centred position
// and impossible combinations give kPovCentred.
uint32_t PovOfHat(uint8_t hat) {
    switch (hat) {
        case SDL_HAT_UP: return 0;
        case SDL_HAT_RIGHTUP: return 4500;
        case SDL_HAT_RIGHT: return 9000;
        case SDL_HAT_RIGHTDOWN: return 13500;
        case SDL_HAT_DOWN: return 18000;
        case SDL_HAT_LEFTDOWN: return 22500;
        case SDL_HAT_LEFT: return 27000;
        case SDL_HAT_LEFTUP: return 31500;
        default: return kPovCentred;
    }
}

// With a negative instance there is no id to compare, so an event from any joystick counts as long
// as HasJoystick() is true. Otherwise only the matching instance passes.
bool FromOurJoystick(SDL_JoystickID which) {
    int32_t ours = OpenJoystickInstance();
    return ours < 0 ? HasJoystick() : which == ours;
}

void PumpForReads() { PumpEvents(); }

}  // namespace

// Tries the layout's keycode first and the physical position second. On a French layout the key at
// the US Q position has keycode 'a' and gives 'A'. Where the layout yields no Latin letter, as on
// a Cyrillic one, the scancode decides, so shortcuts keep working. Zero means the key has no code
// here, and OnKey then posts no message.
uint32_t VirtualKeyOf(SDL_Scancode scancode, SDL_Keycode keycode) {
    // Letters and digits follow the layout, like the character printed on the key.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return static_cast<uint32_t>(keycode - SDLK_a + 'A');
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return static_cast<uint32_t>(keycode - SDLK_0 + '0');
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
    // SDL places 0 after 9 in its scancodes, both in the digit row and on the keypad, so the
    // ranges cover 1 to 9 and the switch handles 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return kVkF1 + (scancode - SDL_SCANCODE_F1);
    // F13 does not follow F12 in SDL's scancodes, so the upper function keys need their own range.
    // F13 gives kVkF1 + 12.
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) return kVkF1 + 12 + (scancode - SDL_SCANCODE_F13);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return kVkNumpad0 + 1 + (scancode - SDL_SCANCODE_KP_1);
    switch (scancode) {
        case SDL_SCANCODE_0: return '0';
        case SDL_SCANCODE_KP_0: return kVkNumpad0;
        case SDL_SCANCODE_BACKSPACE: return kVkBack;
        case SDL_SCANCODE_TAB: return kVkTab;
        case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return kVkReturn;
        case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return kVkShift;
        case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return kVkControl;
        case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return kVkMenu;
        case SDL_SCANCODE_PAUSE: return kVkPause;
        case SDL_SCANCODE_CAPSLOCK: return kVkCapital;
        case SDL_SCANCODE_ESCAPE: return kVkEscape;
        case SDL_SCANCODE_SPACE: return kVkSpace;
        case SDL_SCANCODE_PAGEUP: return kVkPrior;
        case SDL_SCANCODE_PAGEDOWN: return kVkNext;
        case SDL_SCANCODE_END: return kVkEnd;
        case SDL_SCANCODE_HOME: return kVkHome;
        case SDL_SCANCODE_LEFT: return kVkLeft;
        case SDL_SCANCODE_UP: return kVkUp;
        case SDL_SCANCODE_RIGHT: return kVkRight;
        case SDL_SCANCODE_DOWN: return kVkDown;
        case SDL_SCANCODE_PRINTSCREEN: return kVkSnapshot;
        case SDL_SCANCODE_INSERT: return kVkInsert;
        case SDL_SCANCODE_DELETE: return kVkDelete;
        case SDL_SCANCODE_LGUI: return kVkLWin;
        case SDL_SCANCODE_RGUI: return kVkRWin;
        case SDL_SCANCODE_APPLICATION: return kVkApps;
        case SDL_SCANCODE_KP_MULTIPLY: return kVkMultiply;
        case SDL_SCANCODE_KP_PLUS: return kVkAdd;
        case SDL_SCANCODE_KP_MINUS: return kVkSubtract;
        case SDL_SCANCODE_KP_PERIOD: return kVkDecimal;
        case SDL_SCANCODE_KP_DIVIDE: return kVkDivide;
        case SDL_SCANCODE_NUMLOCKCLEAR: return kVkNumLock;
        case SDL_SCANCODE_SCROLLLOCK: return kVkScroll;
        // Punctuation goes by physical position, whatever character the layout prints there.
        case SDL_SCANCODE_SEMICOLON: return kVkOem1;
        case SDL_SCANCODE_EQUALS: return kVkOemPlus;
        case SDL_SCANCODE_COMMA: return kVkOemComma;
        case SDL_SCANCODE_MINUS: return kVkOemMinus;
        case SDL_SCANCODE_PERIOD: return kVkOemPeriod;
        case SDL_SCANCODE_SLASH: return kVkOem2;
        case SDL_SCANCODE_GRAVE: return kVkOem3;
        case SDL_SCANCODE_LEFTBRACKET: return kVkOem4;
        case SDL_SCANCODE_BACKSLASH: return kVkOem5;
        case SDL_SCANCODE_RIGHTBRACKET: return kVkOem6;
        case SDL_SCANCODE_APOSTROPHE: return kVkOem7;
        case SDL_SCANCODE_NONUSBACKSLASH: return kVkOem102;
        default: return 0;
    }
}

bool IsControlHeld() { return Held(SDL_SCANCODE_LCTRL) || Held(SDL_SCANCODE_RCTRL); }

void TranslateSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            // A quit request (a signal, the last window closing) closes the window in order.
            PostMessage(kMsgClose);
            break;
        case SDL_WINDOWEVENT: OnWindowEvent(e.window); break;
        case SDL_KEYDOWN: OnKey(e.key, true); break;
        case SDL_KEYUP: OnKey(e.key, false); break;
        case SDL_TEXTINPUT: OnText(e.text.text); break;
        case SDL_MOUSEMOTION:
            OnMouseMotion(e.motion.xrel, e.motion.yrel);
            PostMessage(kMsgSetCursor, 0, kSetCursorClientMove);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(MouseButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports its direction reversed, so the sign is turned back.
            OnMouseWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;
        case SDL_JOYAXISMOTION:
            if (FromOurJoystick(e.jaxis.which)) OnJoystickAxis(e.jaxis.axis, e.jaxis.value);
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (FromOurJoystick(e.jbutton.which)) OnJoystickButton(e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
            break;
        case SDL_JOYHATMOTION:
            if (FromOurJoystick(e.jhat.which)) OnJoystickHat(e.jhat.hat, PovOfHat(e.jhat.value));
            break;
        default: break;
    }
}

// Keeps what outlives a reset: SDL's events stay started and the device pump stays installed.
// shownNotified is cleared, so the next NotifyWindowShown posts an activation again.
void ResetEventTranslation() {
    const bool ready = WindowEventState().eventsReady;
    // The count only grows: a device compares it with the one it saw last.
    const uint32_t minimises = WindowEventState().minimiseCount;
    WindowEventState() = WindowState{};
    WindowEventState().eventsReady = ready;
    WindowEventState().minimiseCount = minimises;
}

bool InitEvents() {
    WindowState& w = WindowEventState();
    if (!w.eventsReady) {
        // A failure returns before eventsReady is set, so a later call tries again.
        if (!SDL_WasInit(SDL_INIT_EVENTS) && SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
        w.eventsReady = true;
        // From here on, device reads can run the same pump as the message loop, so messages may be
        // queued during a read.
        SetInputEventPump(&PumpForReads);
    }
    StartScriptFromEnvironment();
    return true;
}

bool EventsReady() { return WindowEventState().eventsReady; }

void PumpEvents() {
    if (WindowEventState().eventsReady) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) TranslateSdlEvent(e);
    }
    RunDueScriptEvents();
}

bool WaitForEvents() {
    // A running script decides alone: the clock moves to its next event, and SDL is not waited on.
    if (ScriptRunning()) return AdvanceToNextScriptEvent();
    if (!WindowEventState().eventsReady) return false;
    // The null argument leaves an arriving event in SDL's queue for PumpEvents. The 10 ms limit
    // lets the caller's loop come round regularly, so true does not promise that an event arrived.
    SDL_WaitEventTimeout(nullptr, 10);
    return true;
}

// Both the start-up and SDL's shown event come here, and the flag lets only the first of them post
// the activation.
void NotifyWindowShown() {
    WindowState& w = WindowEventState();
    if (w.shownNotified) return;
    w.shownNotified = true;
    PostActivate(true, false);
    PostMessage(kMsgSetCursor, 0, kSetCursorClientMove);
}

bool IsWindowActive() { return WindowEventState().active; }
bool IsWindowMinimised() { return WindowEventState().minimised; }
uint32_t WindowMinimiseCount() { return WindowEventState().minimiseCount; }

}  // namespace platform
