// Opening a file with the desktop's default program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Hands the file to `xdg-open`, started directly (never through a shell, so no file name can
// become a command). Headless runs open nothing and only record the call. False when the file
// does not exist or the program cannot be started.
bool ShellOpen(std::string_view gamePath);

const std::vector<std::string>& RecordedShellOpens();

}  // namespace platform
