// Shell open through xdg-open.
#include "platform/os/shell.h"

#include "platform/os/file.h"
#include "platform/os/headless.h"
#include "platform/os/path.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

namespace {
std::vector<std::string> gOpens;
}

bool ShellOpen(std::string_view gamePath) {
    gOpens.emplace_back(gamePath);
    bool isUrl = gamePath.find("://") != std::string_view::npos;
    // A URL is handed over as written; only files go through the path resolver.
    std::string target = isUrl ? std::string(gamePath) : ResolvePath(gamePath);
    if (!isUrl && !FileExists(target)) return false;
    if (IsHeadless()) return true;
    // A relative name starting with '-' would read as an option of xdg-open.
    if (!isUrl && !target.empty() && target[0] == '-') target = "./" + target;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), target.data(), nullptr};
    pid_t pid;
    // xdg-open returns at once after handing over, so waiting for it does not block the game.
    if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const std::vector<std::string>& RecordedShellOpens() { return gOpens; }

}  // namespace platform
