// Real and virtual clocks.
#include "platform/os/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

namespace {

using Steady = std::chrono::steady_clock;
// A steady clock, so changing the system time cannot move TimeMs backwards.
const Steady::time_point gStart = Steady::now();
bool gVirtual = false;
// Kept in 64 bits: TimeMs wraps when it truncates, but WallClockSeconds goes on counting.
uint64_t gVirtualMs = 0;
// 2001-01-01 00:00:00 UTC: the virtual clock's calendar origin.
constexpr int64_t kVirtualEpoch = 978307200;

}  // namespace

uint32_t TimeMs() {
    if (gVirtual) return static_cast<uint32_t>(gVirtualMs);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - gStart).count();
    return static_cast<uint32_t>(ms);
}

void SleepMs(uint32_t ms) {
    if (gVirtual) {
        // Returns at once; the sleep is only added to the time.
        gVirtualMs += ms;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void UseVirtualClock(uint32_t startMs) {
    gVirtual = true;
    gVirtualMs = startMs;
}

// TimeMs goes back to counting from gStart, so it can jump either way.
void UseRealClock() { gVirtual = false; }

bool IsVirtualClock() { return gVirtual; }

void AdvanceVirtualClock(uint32_t ms) {
    if (gVirtual) gVirtualMs += ms;
}

int64_t WallClockSeconds() {
    // Whole seconds only: 2500 ms adds 2.
    if (gVirtual) return kVirtualEpoch + static_cast<int64_t>(gVirtualMs / 1000);
    return static_cast<int64_t>(std::time(nullptr));
}

}  // namespace platform
