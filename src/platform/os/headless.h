// Whether this run has a display and a person in front of it.
#pragma once

namespace platform {

// True when there is no display to show anything on (SDL's dummy video driver, no DISPLAY and no
// WAYLAND_DISPLAY) or when a script drives the run. Message boxes then go to standard error and
// the shell opens nothing.
bool IsHeadless();
// Overrides the detection (tests, and the window layer once it knows).
void SetHeadless(bool headless);

}  // namespace platform
