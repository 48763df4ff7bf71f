// A level (re)start: bonus spots taken out of the live grid, free cells, ice glints, the reset of
// the level's counters, and the frame time left as it was.
#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "game/terrain/level.h"
#include "game/world/game_globals.h"
#include "grid_fixture.h"
#include "platform/os/random.h"

#include <algorithm>

namespace {

using terrain_test::At;
using terrain_test::SetGrid;

// A small level in the middle of the grid: rows 8 to 12, columns 10 to 16.
const std::vector<std::string> kLevel = {
    ".B...B.",
    "..H....",
    "I#H#I..",
    "..B.-..",
    "###%###",
};

TEST(LevelStart, BonusSpotsLeaveTheLiveGridOnlyInScanOrder) {
    WorldIndex = 2;  // no sky to warm up
    SetGrid(kLevel, 10, 8);
    Level level;
    level.Start();
    const std::vector<CellPos> expected = {{11, 8}, {15, 8}, {12, 11}};
    EXPECT_EQ(BonusSpots, expected);
    for (const CellPos& spot : expected) {
        EXPECT_EQ(At(LevelGrid, spot.column, spot.row), 0);
        EXPECT_EQ(At(StaticTileGrid, spot.column, spot.row), 483);
        EXPECT_EQ(At(MapTileGrid, spot.column, spot.row), 483);
    }
}

TEST(LevelStart, FreeCellsAreEmptyCellsInsideTheBoundsBelowRowOne) {
    WorldIndex = 2;
    // the area reaches row 0, so rows 0 and 1 would hold free cells if they counted
    SetGrid({"#.......", "........", "....#...", "........", "########"}, 10, 0);
    Level level;
    level.Start();
    ASSERT_FALSE(FreeCells.empty());
    for (const CellPos& c : FreeCells) {
        EXPECT_GT(c.row, 1);
        EXPECT_EQ(At(LevelGrid, c.column, c.row), 0);
        EXPECT_GE(c.column, LevelBounds.minColumn);
        EXPECT_LE(c.column, LevelBounds.maxColumn);
        EXPECT_LE(c.row, LevelBounds.maxRow);
    }
    // every empty cell of the area below row 1 is one, rows outer, columns inner
    std::vector<CellPos> expected;
    for (int row = 2; row <= LevelBounds.maxRow; ++row)
        for (int col = LevelBounds.minColumn; col <= LevelBounds.maxColumn; ++col)
            if (At(LevelGrid, col, row) == 0) expected.push_back({col, row});
    EXPECT_EQ(FreeCells, expected);
    EXPECT_EQ(std::count(FreeCells.begin(), FreeCells.end(), CellPos{14, 2}), 0);  // the brick
}

TEST(LevelStart, EveryIceCellGetsAGlintWaitingBeforeItPlays) {
    WorldIndex = 2;
    SetGrid(kLevel, 10, 8);
    Level level;
    level.iceAnimation = {7, 4, 0.0, 64, 64, 0.2};
    platform::SRand(99);
    level.Start();
    ASSERT_EQ(level.iceGlints.size(), 2u);
    EXPECT_EQ(level.iceGlints[0].x, 10 * 40 - 10);
    EXPECT_EQ(level.iceGlints[0].y, 10 * 40 - 12);
    EXPECT_EQ(level.iceGlints[1].x, 14 * 40 - 10);
    for (const IceGlint& g : level.iceGlints) {
        EXPECT_GE(g.wait, 180.0);
        EXPECT_LE(g.wait, 600.0);
        ASSERT_TRUE(g.strip == 0 || g.strip == 1);
        EXPECT_EQ(g.animation.NumFrames, 7);
        EXPECT_EQ(g.animation.FrameWidth, 64);
    }
    // a restart draws them afresh
    level.Start();
    EXPECT_EQ(level.iceGlints.size(), 2u);
}

TEST(LevelStart, CountersAreResetAndHoleDepthsCleared) {
    WorldIndex = 0;
    SetGrid(kLevel, 10, 8);
    GemsLeft = 7;
    GemsLeftChanged = 1;
    HeldItem = 271;
    GameTime = 1234.0;
    GemsCounterScale = 2.5;
    HoleDepthGrid.fill(17);
    GameFrameTime = 1.25;
    Level level;
    level.Start();
    EXPECT_EQ(GemsLeft, 0);
    EXPECT_EQ(GemsLeftChanged, 0);
    EXPECT_EQ(HeldItem, 0);
    EXPECT_EQ(GameTime, 0.0);
    EXPECT_EQ(GemsCounterScale, 1.0);
    for (int32_t depth : HoleDepthGrid) ASSERT_EQ(depth, 0);
    // the sky's warm-up does not leak its step into the frame that started the level
    EXPECT_EQ(GameFrameTime, 1.25);
}

}  // namespace
