// The frame clock turns milliseconds into capped, pausable time units.
#include "engine/core/timer.h"
#include "platform/os/clock.h"

#include <gtest/gtest.h>

namespace {

constexpr double kUnitsPerMs = 0.08499997025001042;

// The frame times and flags are globals that outlive a test, so each test starts by resetting
// them. The two frame times differ and are not zero, so an update that leaves them alone can be
// recognised.
struct TimerFixture : ::testing::Test {
    void SetUp() override {
        platform::UseVirtualClock(5000);
        GameFrameTime = 0.25;
        UiFrameTime = 0.5;
        GamePaused = GameSlowMotion = UiSlowMotion = 0;
    }
    Timer timer;
};

TEST_F(TimerFixture, TheFirstUpdateKeepsThePreviousFrameTimes) {
    // There is no earlier reading to subtract yet, so this call only records the current time in
    // last.
    timer.Update();
    EXPECT_EQ(GameFrameTime, 0.25);
    EXPECT_EQ(UiFrameTime, 0.5);
    EXPECT_EQ(timer.last, 5000u);
}

TEST_F(TimerFixture, ElapsedMillisecondsBecomeTimeUnits) {
    timer.Update();
    platform::AdvanceVirtualClock(20);
    timer.Update();
    EXPECT_DOUBLE_EQ(GameFrameTime, 20 * kUnitsPerMs);
    EXPECT_DOUBLE_EQ(UiFrameTime, 20 * kUnitsPerMs);
    EXPECT_EQ(timer.elapsed, 20.0);
}

TEST_F(TimerFixture, AStallIsCappedAtSixUnits) {
    timer.Update();
    platform::AdvanceVirtualClock(1000);
    timer.Update();
    EXPECT_EQ(GameFrameTime, 6.0);
    EXPECT_EQ(UiFrameTime, 6.0);
}

TEST_F(TimerFixture, PauseStopsGameTimeOnly) {
    timer.Update();
    GamePaused = 1;
    platform::AdvanceVirtualClock(30);
    timer.Update();
    EXPECT_EQ(GameFrameTime, 0.0);
    EXPECT_DOUBLE_EQ(UiFrameTime, 30 * kUnitsPerMs);
}

TEST_F(TimerFixture, SlowMotionRunsAtOneUnitPer270Ms) {
    timer.Update();
    UiSlowMotion = 1;
    // At the normal rate 270 ms would be about 22.95 units, which is why the game time below sits
    // at the cap.
    platform::AdvanceVirtualClock(270);
    timer.Update();
    EXPECT_DOUBLE_EQ(UiFrameTime, 1.0);
    EXPECT_EQ(GameFrameTime, 6.0);  // the game's own clock is not slowed, only capped
    GameSlowMotion = 1;
    platform::AdvanceVirtualClock(135);
    timer.Update();
    EXPECT_DOUBLE_EQ(GameFrameTime, 0.5);
}

TEST_F(TimerFixture, FramesPerSecondChangesOncePerSecondWindow) {
    // Restarting at zero replaces the fixture's 5000, so TimeMs in the loop is also the time since
    // the first frame.
    platform::UseVirtualClock(0);
    std::vector<double> seen;
    for (int frame = 0; frame <= 300; ++frame) {  // one frame every 10 ms for three seconds
        double fps = timer.CountFrame();
        if (platform::TimeMs() <= 1000) {
            EXPECT_EQ(fps, 0.0) << "at " << platform::TimeMs();
        }
        // Only changes are recorded. Both closed windows give 100 frames per second, so the second
        // adds no entry, and a third would close after the loop has ended.
        if (seen.empty() || seen.back() != fps) seen.push_back(fps);
        platform::AdvanceVirtualClock(10);
    }
    // Windows close at 1010 ms (101 frames) and 2020 ms (101 frames), the value held in between.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], 0.0);
    EXPECT_DOUBLE_EQ(seen[1], 101 * 1000.0 / 1010.0);
}

}  // namespace
