// The folders the game writes into, after the XDG base directory rules.
#include "platform/os/known_folders.h"

#include "platform/os/file.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {

// Works out where the game keeps its data, trying XDG_DATA_HOME if it is an absolute path, then
// HOME, then the password entry's home, then /tmp. The root is returned even if creating it fails.
std::string CommonAppDataFolder() {
    std::string root;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        root = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = ::getpwuid(::getuid());
            home = pw ? pw->pw_dir : "/tmp";
        }
        root = std::string(home) + "/.local/share";
    }
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    CreateFolders(root);
    return root;
}

// Only the root is created here; the two folders below it are left to the caller.
std::string GameDataFolder() { return CommonAppDataFolder() + "/Vantorel/Quillmoor2/"; }

}  // namespace platform
