// The virtual-key codes the window messages carry (letters and digits are their upper-case
// characters).
#pragma once

#include <cstdint>

namespace platform {

// Names the Windows virtual-key values that key messages carry in wParam. The enum is unscoped
// over uint32_t, so its values compare directly with message parameters, and members of a run
// without a name of their own are reached by adding to the first.
enum VirtualKey : uint32_t {
    kVkBack = 0x08,
    kVkTab = 0x09,
    kVkClear = 0x0C,
    kVkReturn = 0x0D,
    kVkShift = 0x10,
    kVkControl = 0x11,
    kVkMenu = 0x12,  // Alt
    kVkPause = 0x13,
    kVkCapital = 0x14,
    kVkEscape = 0x1B,
    kVkSpace = 0x20,
    kVkPrior = 0x21,
    kVkNext = 0x22,
    kVkEnd = 0x23,
    kVkHome = 0x24,
    kVkLeft = 0x25,
    kVkUp = 0x26,
    kVkRight = 0x27,
    kVkDown = 0x28,
    kVkSnapshot = 0x2C,
    kVkInsert = 0x2D,
    kVkDelete = 0x2E,
    kVkLWin = 0x5B,
    kVkRWin = 0x5C,
    kVkApps = 0x5D,
    // The digits follow in order, so keypad 5 is kVkNumpad0 + 5, or 0x65.
    kVkNumpad0 = 0x60,  // to kVkNumpad9 = 0x69
    kVkMultiply = 0x6A,
    kVkAdd = 0x6B,
    kVkSubtract = 0x6D,
    kVkDecimal = 0x6E,
    kVkDivide = 0x6F,
    // F-keys are consecutive: kVkF1 + 2 is 0x72, F3.
    kVkF1 = 0x70,  // to kVkF24 = 0x87
    kVkF4 = 0x73,
    kVkF10 = 0x79,
    kVkNumLock = 0x90,
    kVkScroll = 0x91,
    // The characters noted here and below are those of the US layout.
    kVkOem1 = 0xBA,       // ;:
    kVkOemPlus = 0xBB,    // =+
    kVkOemComma = 0xBC,
    kVkOemMinus = 0xBD,
    kVkOemPeriod = 0xBE,
    kVkOem2 = 0xBF,       // /?
    kVkOem3 = 0xC0,       // `~
    kVkOem4 = 0xDB,       // [{
    kVkOem5 = 0xDC,       // backslash
    kVkOem6 = 0xDD,       // ]}
    kVkOem7 = 0xDE,       // '"
    kVkOem102 = 0xE2,
};

}  // namespace platform
