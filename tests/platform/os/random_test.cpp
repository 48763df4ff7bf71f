// The random generator gives the original platform's sequence.
#include "platform/os/random.h"

#include <gtest/gtest.h>

TEST(Rand, StartsFromSeedOneWithTheKnownSequence) {
    // The first values of the original C runtime's generator with its default seed.
    EXPECT_EQ(platform::Rand(), 41);
    EXPECT_EQ(platform::Rand(), 18467);
    EXPECT_EQ(platform::Rand(), 6334);
    EXPECT_EQ(platform::Rand(), 26500);
}

TEST(Rand, ReseedingRepeatsTheSequence) {
    platform::SRand(12345);
    int a = platform::Rand(), b = platform::Rand();
    platform::SRand(12345);
    EXPECT_EQ(platform::Rand(), a);
    EXPECT_EQ(platform::Rand(), b);
    for (int i = 0; i < 10000; ++i) {
        int r = platform::Rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, platform::kRandMax);
    }
}
