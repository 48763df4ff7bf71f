// The window messages the game's window procedure handles, with their original numeric codes.
#pragma once

#include <cstdint>

namespace platform {

enum MessageCode : uint32_t {
    kMsgNull = 0x0000,
    kMsgActivate = 0x0006,    // wParam low word: 0 inactive, 1 active; high word: minimised
    kMsgClose = 0x0010,
    kMsgQuit = 0x0012,
    kMsgSetCursor = 0x0020,
    kMsgKeyDown = 0x0100,     // wParam: virtual-key code
    kMsgKeyUp = 0x0101,
    kMsgChar = 0x0102,        // wParam: the character's byte in the configured code page
    kMsgSysKeyDown = 0x0104,  // keys with Alt held, and F10
    kMsgSysKeyUp = 0x0105,
};

inline constexpr uint32_t kActivateInactive = 0;
inline constexpr uint32_t kActivateActive = 1;

struct Message {
    uint32_t code = kMsgNull;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    uint32_t timeMs = 0;
};

// The game's window procedure.
using WindowProcedure = intptr_t (*)(uint32_t code, uintptr_t wParam, intptr_t lParam);

}  // namespace platform
