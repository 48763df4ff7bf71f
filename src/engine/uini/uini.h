// The reader of the game's displayed texts: ".uini" files, UTF-16LE with a byte-order mark, in an
// INI-like form whose values keep their line's CR LF.
#pragma once

#include <cstdint>
#include <string_view>

// Reads `key` of the first `section` of `file` (a game path, read from disk on every call) into
// `out`, which has room for `capacity` units including the terminator; returns the length of `out`
// afterwards. The value (its CR LF included) is copied when it fits; a missing file, byte-order
// mark or key, or a value that does not fit, copies `defaultText` instead when that fits. A missing
// section leaves `out` as it was. Names match case-sensitively. `out` always ends terminated within
// its capacity.
uint32_t GetUnicodeProfileString(std::string_view section, std::string_view key, std::u16string_view defaultText,
                                 char16_t* out, uint32_t capacity, std::string_view file);
