// DirectInput key codes for SDL scancodes, by key position, so bindings written on another system
// keep their meaning.
#pragma once

#include <cstdint>

namespace platform {

// 0 for a scancode without a DirectInput code.
uint8_t DikFromScancode(int scancode);

}  // namespace platform
