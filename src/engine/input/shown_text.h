// Where the key names are read from: one value of a Unicode INI file. Kept to this one call so the
// key names follow the game's Unicode INI reader exactly.
#pragma once

#include <cstdint>

// Same contract as the Unicode INI reader's GetUnicodeProfileString.
int ReadUnicodeProfileString(const char* section, const char* key, const char16_t* defaultText, char16_t* out,
                             int capacity, const char* file);
