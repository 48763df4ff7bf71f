// The hint texts as strings: a hint buffer read up to its terminator, never past its end.
#pragma once

#include "game/resources/descriptors.h"

#include <string>

inline std::u16string HintText(const char16_t (&buffer)[kHintUnits]) {
    size_t length = 0;
    while (length < kHintUnits && buffer[length] != 0) ++length;
    return std::u16string(buffer, length);
}
