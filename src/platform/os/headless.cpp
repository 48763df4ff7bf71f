// Detection of headless runs.
#include "platform/os/headless.h"

#include "platform/os/automation.h"

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
// Decides whether the run is headless: a value set through SetHeadless wins, and while gOverride
// is -1 every call looks at the environment and the automation script afresh.
int gOverride = -1;

bool Detect() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return true;
    if (!Automation().scriptFile.empty()) return true;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return !(x && *x) && !(w && *w);
}
}  // namespace

bool IsHeadless() { return gOverride >= 0 ? gOverride == 1 : Detect(); }

void SetHeadless(bool headless) { gOverride = headless ? 1 : 0; }

}  // namespace platform
