// The built-in 5 by 7 bitmap font used for diagnostic text when no TrueType font can be found.
#pragma once

#include <cstdint>

namespace platform::gfx::fallback {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kAdvance = 6;

// Seven rows for the character, bit 4 the leftmost column; lower case shares the capitals.
const uint8_t* Glyph(unsigned char c);

}  // namespace platform::gfx::fallback
