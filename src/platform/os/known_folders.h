// The folders the game writes into.
#pragma once

#include <string>

namespace platform {

// The shared application-data root, without a trailing separator: $XDG_DATA_HOME, else
// ~/.local/share. Created when missing. The game appends "\Vantorel\Quillmoor2\" to it.
std::string CommonAppDataFolder();

// The game's own data folder, "<root>/Vantorel/Quillmoor2/", always ending in a separator.
std::string GameDataFolder();

}  // namespace platform
