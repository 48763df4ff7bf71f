// INI profile files as the game's settings use them: case-insensitive sections and keys, the first
// match wins, values trimmed, numbers read as their leading integer, defaults for what is missing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The value of `key` in `section` of `file` read as an integer: its leading decimal number
// (optional sign; "0x" for hex); text that is not a number reads 0; a missing file, section, key
// or an empty value gives `defaultValue`.
int GetProfileInt(std::string_view section, std::string_view key, int defaultValue, std::string_view file);

// The trimmed value (one pair of enclosing quotes removed), or `defaultValue` when missing.
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                             std::string_view file);

// The same, copied into `out` of `capacity` bytes: at most capacity - 1 bytes and a terminator.
// Returns the number of bytes copied.
uint32_t GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                          char* out, uint32_t capacity, std::string_view file);

// Sets `key` in `section`, creating the file, section or key when missing. An existing key keeps its
// spelling and its line; every other line stays as it was. The file is replaced atomically.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view file);

}  // namespace platform
