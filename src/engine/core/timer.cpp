// The frame clock.
#include "engine/core/timer.h"

#include "platform/os/clock.h"

// Turns the millisecond clock into the times that motion is scaled by. Timer::Update publishes one
// for the game, which can be paused, and one for the interface, each with its own slow motion.
// CountFrame measures the frame rate over its own window and leaves the time of the last update
// alone.
Timer FrameTimer;
double GameFrameTime = 0.0;
double UiFrameTime = 0.0;
double StepTime = 0.0;
int GamePaused = 0;
int GameSlowMotion = 0;
int UiSlowMotion = 0;

namespace {
// Milliseconds to time units. Not exactly 0.085: the game's speeds were tuned against this factor.
constexpr double kUnitsPerMs = 0.08499997025001042;
// About 23 times slower than the normal factor.
constexpr double kSlowUnitsPerMs = 1.0 / 270.0;
constexpr double kMaxFrameUnits = 6.0;
}  // namespace

void Timer::Update() {
    now = platform::TimeMs();
    // The first update has no earlier time to measure from, so it only records the clock.
    if (last != 0) {
        elapsed = static_cast<double>(now - last);
        UiFrameTime = elapsed * (UiSlowMotion ? kSlowUnitsPerMs : kUnitsPerMs);
        GameFrameTime = GamePaused ? 0.0 : elapsed * (GameSlowMotion ? kSlowUnitsPerMs : kUnitsPerMs);
    }
    // Six units are about 71 ms at normal speed; after a longer stall, motion falls behind the
    // clock instead of jumping.
    if (GameFrameTime > kMaxFrameUnits) GameFrameTime = kMaxFrameUnits;
    if (UiFrameTime > kMaxFrameUnits) UiFrameTime = kMaxFrameUnits;
    last = now;
}

double Timer::CountFrame() {
    now = platform::TimeMs();
    if (now - windowStart > 1000u) {
        // Divides by the real length of the window, so 60 frames in 1010 ms give 59.4 rather than
        // 60.
        framesPerSecond = frameCount * 1000.0 / static_cast<double>(now - windowStart);
        windowStart = now;
        frameCount = 0;
    }
    ++frameCount;
    return framesPerSecond;
}
