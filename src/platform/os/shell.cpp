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
    if (IsHeadless()) return true;
    std::string path = ResolvePath(gamePath);
    bool isUrl = gamePath.find("://") != std::string_view::npos;
    if (!isUrl && !FileExists(path)) return false;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), path.data(), nullptr};
    pid_t pid;
    // xdg-open returns at once after handing over, so waiting for it does not block the game.
    if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const std::vector<std::string>& RecordedShellOpens() { return gOpens; }

}  // namespace platform
