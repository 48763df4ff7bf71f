// The virtual clock moves only when the program sleeps or is told to, and wraps like the real one.
#include "platform/os/clock.h"

#include <gtest/gtest.h>

TEST(VirtualClock, MovesOnlyBySleepsAndAdvances) {
    platform::UseVirtualClock(1500);
    EXPECT_TRUE(platform::IsVirtualClock());
    EXPECT_EQ(platform::TimeMs(), 1500u);
    EXPECT_EQ(platform::TimeMs(), 1500u);
    platform::SleepMs(500);
    EXPECT_EQ(platform::TimeMs(), 2000u);
    platform::AdvanceVirtualClock(10);
    platform::SleepMs(0);
    EXPECT_EQ(platform::TimeMs(), 2010u);
}

TEST(VirtualClock, WrapsAtThirtyTwoBitsLikeTheSystemTimer) {
    platform::UseVirtualClock(0xFFFFFFF0u);
    platform::SleepMs(0x20);
    EXPECT_EQ(platform::TimeMs(), 0x10u);
    // Unsigned differences across the wrap still give the elapsed time.
    EXPECT_EQ(platform::TimeMs() - 0xFFFFFFF0u, 0x20u);
}

TEST(VirtualClock, TheWallClockStartsAtAFixedMoment) {
    platform::UseVirtualClock(0);
    int64_t start = platform::WallClockSeconds();
    EXPECT_EQ(start, 978307200);  // 2001-01-01 00:00:00 UTC
    platform::SleepMs(2999);
    EXPECT_EQ(platform::WallClockSeconds(), start + 2);
}

TEST(VirtualClock, CanBeLeftForTheRealClock) {
    platform::UseVirtualClock(0);
    platform::UseRealClock();
    EXPECT_FALSE(platform::IsVirtualClock());
    uint32_t now = platform::TimeMs();
    platform::AdvanceVirtualClock(100000);  // no effect on the real clock
    EXPECT_LT(platform::TimeMs() - now, 100000u);
    EXPECT_GT(platform::WallClockSeconds(), 1600000000);
}
