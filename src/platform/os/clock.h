// The millisecond clock and sleep, real or virtual. On the virtual clock time moves only when the
// program sleeps or a frame is presented, so scripted runs and tests are exact and instant.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since the program started; wraps at 2^32 like the original's system timer.
uint32_t TimeMs();
void SleepMs(uint32_t ms);

// Switches to the virtual clock, starting at `startMs`.
void UseVirtualClock(uint32_t startMs = 0);
void UseRealClock();
bool IsVirtualClock();
// Moves the virtual clock on (no effect on the real clock).
void AdvanceVirtualClock(uint32_t ms);

// Seconds since the epoch for seeding and for the log's time stamps. On the virtual clock this is a
// fixed moment plus the virtual time, so a scripted run is reproducible.
int64_t WallClockSeconds();

}  // namespace platform
