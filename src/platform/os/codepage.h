// Single-byte code pages (1250 by default) to UTF-16 and back, for typed characters and names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kDefaultCodePage = 1250;

// The UTF-16 unit of one byte in the code page (Windows code pages 874 and 1250-1258, or 28591
// for Latin-1). An unknown code page, or a byte it does not define, maps to the byte's own value.
char16_t CodePageToUtf16(int codePage, uint8_t byte);

// The byte for a UTF-16 unit in the code page, or '?' when the page cannot represent it.
uint8_t Utf16ToCodePage(int codePage, char16_t unit);

std::u16string CodePageToUtf16(int codePage, std::string_view bytes);

// UTF-8 to UTF-16 and back (for text that arrives as UTF-8, such as typed text).
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace platform
