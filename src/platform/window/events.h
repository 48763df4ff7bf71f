// The one event pump: SDL events (real or scripted) become window messages and device states.
#pragma once

#include <cstdint>

namespace platform {

// Starts SDL's event handling (safe to call again), installs the pump for the device reads and
// starts a script named by the environment. False when SDL cannot start its events.
bool InitEvents();
bool EventsReady();

// Turns every pending event, and every script event whose time has come, into messages and
// device states.
void PumpEvents();
// Waits until an event may have arrived: on the virtual clock a script's next event time is
// reached at once. False when nothing can ever arrive.
bool WaitForEvents();

// The start-up calls this once the window is shown: the first activation is posted, so the
// message loop starts.
void NotifyWindowShown();
bool IsWindowActive();
// The pump owns whether the window is minimised; a full-screen device asks it (a minimise loses
// the device). The count goes up with every minimise, so a device that was not looked at while
// the window was minimised still learns it was lost.
bool IsWindowMinimised();
uint32_t WindowMinimiseCount();

}  // namespace platform
