// A hole's life at several step lengths: the wait, the digging, the open time, the refill and its
// end, against the times the rules give.
#include "game/hero/play_fixture.h"

#include "engine/core/timer.h"
#include "game/holes/hole.h"
#include "game/world/tile_grids.h"

#include <cmath>

namespace {

using namespace playtest;

// The times a hero-dug hole changes, in time units after it was dug.
constexpr double kDugDeep = 10.0 + 40.0 / 1.5;      // waits 10, then 1.5 per time unit
constexpr double kRefillStart = kDugDeep + 470.0;   // open for 470
constexpr double kCrushFrom = kRefillStart + 10.0 + 25.0 / 1.5;  // depth below 15
constexpr double kGone = kRefillStart + 10.0 + 40.0 / 1.5;

struct Timeline {
    double deep = -1, closing = -1, crush = -1, gone = -1;
};

class HoleTimeline : public PlayFixture, public ::testing::WithParamInterface<double> {};

TEST_P(HoleTimeline, FollowsTheDigOpenRefillTimes) {
    const double dt = GetParam();
    Build({"", "", "", "", "", "#########"});
    PlayScene.DigHole(4, 5, 1.5, 470, true);
    ASSERT_EQ(LevelGrid[GridIndex(4, 5)], tile::HoleOpen);
    Timeline seen;
    double t = 0.0;
    for (int i = 0; i < 100000 && seen.gone < 0; ++i) {
        StepTime = dt;
        PlayScene.UpdateHoles();
        t += dt;
        if (HoleList.empty()) {
            seen.gone = t;
            break;
        }
        const Hole& h = HoleList[0];
        ASSERT_GE(h.depth, 0.0);
        ASSERT_LE(h.depth, 40.0);
        EXPECT_EQ(HoleDepthGrid[GridIndex(4, 5)], static_cast<int>(h.depth));
        if (t < 10.0 - 1e-9) {
            EXPECT_EQ(h.depth, 0.0) << t;
        }
        if (seen.deep < 0 && h.depth == 40.0) seen.deep = t;
        if (seen.closing < 0 && LevelGrid[GridIndex(4, 5)] == tile::HoleClosing) seen.closing = t;
        if (seen.crush < 0 && LevelGrid[GridIndex(4, 5)] == tile::HoleClosing && h.depth < 15.0) seen.crush = t;
    }
    // A step that ends a wait already moves on by its whole length, so each of the three waits
    // (the dig delay, the open time, the refill delay) may end up to a step early; a step may
    // also pass a time by up to its own length.
    auto near = [dt](double seenAt, double expected) {
        return seenAt >= expected - 3 * dt - 1e-9 && seenAt <= expected + dt + 1e-9;
    };
    EXPECT_TRUE(near(seen.deep, kDugDeep)) << seen.deep;
    EXPECT_TRUE(near(seen.closing, kRefillStart)) << seen.closing;
    EXPECT_TRUE(near(seen.crush, kCrushFrom)) << seen.crush;
    EXPECT_TRUE(near(seen.gone, kGone)) << seen.gone;
    if (dt == 1.0) {
        // Whole steps: deepening from the 10th step, full in the 36th; open until the timer
        // lands on 0 in the 505th; refilling from the 515th.
        EXPECT_EQ(seen.deep, 36.0);
        EXPECT_EQ(seen.closing, 505.0);
        EXPECT_EQ(seen.crush, 531.0);
        EXPECT_EQ(seen.gone, 541.0);
    }
    // The brick is back; the depth grid keeps its 0.
    EXPECT_EQ(LevelGrid[GridIndex(4, 5)], tile::Brick);
    EXPECT_EQ(HoleDepthGrid[GridIndex(4, 5)], 0);
}

// Quarter steps, whole steps (the open time then lands on 0 exactly) and coarse steps.
INSTANTIATE_TEST_SUITE_P(StepLengths, HoleTimeline, ::testing::Values(0.25, 1.0, 2.5, 0.7));

TEST_F(HoleTimeline, AnOpenTimerEndingOnZeroClosesTheHole) {
    Build({"", "", "", "", "", "#########"});
    PlayScene.DigHole(2, 5, 100000.0, 3, false);
    StepTime = 1.0;
    // A bomb's hole is full in its first step; three whole steps run its open time to 0.
    PlayScene.UpdateHoles();
    ASSERT_EQ(HoleList[0].depth, 40.0);
    PlayScene.UpdateHoles();
    PlayScene.UpdateHoles();
    EXPECT_EQ(HoleList[0].openTimer, 0.0);
    EXPECT_EQ(LevelGrid[GridIndex(2, 5)], tile::HoleClosing);
    EXPECT_EQ(HoleList[0].delay, 10.0);
}

TEST_F(HoleTimeline, OnlyBrickIsDug) {
    Build({"", "", "", "", "", "#%=~H.-"});
    LevelGrid[GridIndex(7, 5)] = tile::HoleOpen;
    LevelGrid[GridIndex(8, 5)] = tile::HoleClosing;
    for (int c = 0; c <= 8; ++c) PlayScene.DigHole(c, 5, 1.5, 470, true);
    ASSERT_EQ(HoleList.size(), 2u);
    // Digging order is kept; the saved tile comes back at the end.
    EXPECT_EQ(HoleList[0].column, 0);
    EXPECT_EQ(HoleList[0].savedTile, tile::Brick);
    EXPECT_EQ(HoleList[1].column, 1);
    EXPECT_EQ(HoleList[1].savedTile, tile::Brick2);
    EXPECT_EQ(HoleList[0].delay, 10.0);
    PlayScene.DigHole(0, 5, 1.5, 470, true);  // already a hole
    EXPECT_EQ(HoleList.size(), 2u);
}

TEST_F(HoleTimeline, AHoleForcedShutRefillsAtOnceAndOneAtZeroGoesInTheSameStep) {
    Build({"", "", "", "", "", "#########"});
    PlayScene.DigHole(1, 5, 1.5, 470, true);
    PlayScene.DigHole(3, 5, 1.5, 470, true);
    StepTime = 1.0;
    for (int i = 0; i < 20; ++i) PlayScene.UpdateHoles();
    ASSERT_GT(HoleList[1].depth, 0.0);
    // A monster over a fresh hole closes it: open timer and delay 0, the cell refilling.
    for (Hole& h : HoleList) {
        h.openTimer = 0.0;
        h.delay = 0.0;
    }
    LevelGrid[GridIndex(1, 5)] = tile::HoleClosing;
    HoleList[0].depth = 0.0;
    const double depth = HoleList[1].depth;
    LevelGrid[GridIndex(3, 5)] = tile::HoleClosing;
    PlayScene.UpdateHoles();
    ASSERT_EQ(HoleList.size(), 1u);
    EXPECT_EQ(LevelGrid[GridIndex(1, 5)], tile::Brick);
    EXPECT_EQ(HoleList[0].column, 3);
    EXPECT_DOUBLE_EQ(HoleList[0].depth, depth - 1.5);
}

TEST_F(HoleTimeline, APausedStepChangesNothing) {
    Build({"", "", "", "", "", "#########"});
    PlayScene.DigHole(1, 5, 1.5, 470, true);
    StepTime = 1.0;
    for (int i = 0; i < 20; ++i) PlayScene.UpdateHoles();
    const Hole before = HoleList[0];
    StepTime = 0.0;
    PlayScene.UpdateHoles();
    EXPECT_EQ(HoleList[0].depth, before.depth);
    EXPECT_EQ(HoleList[0].openTimer, before.openTimer);
}

}  // namespace
