// Turns the game's Windows-form paths into real ones: '\' to '/', each component matched
// case-insensitively (exact spelling first), relative paths under the working directory.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The real path for a game path. Components that exist in another case are replaced by their
// spelling on disk; components that do not exist are kept as written, so the result also serves
// for creating a file. "." components and repeated separators are dropped; a drive prefix such as
// "C:" is ignored (the path then starts at the root).
std::string ResolvePath(std::string_view gamePath);

// ASCII case-insensitive equality and ordering of byte strings (no locale).
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
char ToLowerAscii(char c);

}  // namespace platform
