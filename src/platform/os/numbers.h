// Number parsing and time formatting that never depend on the user's locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Like the C library's atoi: leading blanks, an optional sign, then decimal digits; 0 when none.
// Values out of range saturate instead of overflowing.
int ParseInt(std::string_view text);

// The profile reader's integer: as ParseInt, and a "0x" prefix reads hexadecimal.
int ParseProfileInt(std::string_view text);

// Like the C library's atof in the "C" locale: the longest leading decimal number, 0.0 when none.
double ParseReal(std::string_view text);

// strftime in the "C" locale for a local time given in seconds since the epoch.
std::string FormatLocalTime(const char* format, int64_t secondsSinceEpoch);

}  // namespace platform
