// The used area of a level, widened to at least the view, its concrete frame, and the shape
// variant of every block from its solid neighbours.
#include "game/terrain/level.h"
#include "grid_fixture.h"

namespace {

using terrain_test::At;
using terrain_test::SetGrid;

// A block of `w` by `h` bricks with its top-left at (col, row).
std::vector<std::string> Block(int w, int h) { return std::vector<std::string>(size_t(h), std::string(size_t(w), '#')); }

TEST(LevelBounds, UsedAreaIsWidenedToTheViewAlternatelyLowSideFirst) {
    struct Case {
        int col, row, w, h;
        LevelArea expected;
    };
    const Case cases[] = {
        // three columns in the middle: one left, one right, ... until 20 wide
        {18, 10, 3, 15, {9, 28, 10, 24}},
        // against column 0 only the right side can grow
        {0, 10, 3, 15, {0, 19, 10, 24}},
        // against column 39 only the left side
        {37, 10, 3, 15, {20, 39, 10, 24}},
        // three rows from row 5: up to row 0, then down only
        {10, 5, 20, 3, {10, 29, 0, 14}},
        // an area larger than the view keeps its size
        {2, 3, 30, 20, {2, 31, 3, 22}},
        // one cell at the bottom right corner
        {39, 29, 1, 1, {20, 39, 15, 29}},
    };
    for (const Case& c : cases) {
        SetGrid(Block(c.w, c.h), c.col, c.row);
        Level level;
        level.ComputeBounds();
        EXPECT_EQ(LevelBounds.minColumn, c.expected.minColumn) << c.col << "," << c.row;
        EXPECT_EQ(LevelBounds.maxColumn, c.expected.maxColumn) << c.col << "," << c.row;
        EXPECT_EQ(LevelBounds.minRow, c.expected.minRow) << c.col << "," << c.row;
        EXPECT_EQ(LevelBounds.maxRow, c.expected.maxRow) << c.col << "," << c.row;
    }
}

TEST(LevelBounds, TheFrameIsConcreteAroundTheAreaWithoutCornersAndNotOnTheMap) {
    SetGrid(Block(20, 15), 5, 6);  // area columns 5..24, rows 6..20
    Level level;
    level.ComputeBounds();
    for (int col = 0; col < kGridColumns; ++col)
        for (int row = 0; row < kGridRows; ++row) {
            const bool inside = col >= 5 && col <= 24 && row >= 6 && row <= 20;
            const bool side = (col == 4 || col == 25) && row >= 6 && row <= 20;
            const bool topBottom = (row == 5 || row == 21) && col >= 5 && col <= 24;
            const uint16_t expected = inside ? 1 : (side || topBottom) ? 3 : 0;
            ASSERT_EQ(At(LevelGrid, col, row), expected) << col << "," << row;
            ASSERT_EQ(At(StaticTileGrid, col, row), expected) << col << "," << row;
            ASSERT_EQ(At(MapTileGrid, col, row), inside ? 1 : 0) << col << "," << row;
        }
}

TEST(LevelBounds, AnAreaOnEveryBorderGetsNoFrameAndAnEmptyGridStaysInside) {
    SetGrid({"#......................................#"});  // row 0, both side columns
    LevelGrid[size_t(GridIndex(5, 29))] = 2;
    Level level;
    level.ComputeBounds();
    EXPECT_EQ(LevelBounds.minColumn, 0);
    EXPECT_EQ(LevelBounds.maxColumn, 39);
    EXPECT_EQ(LevelBounds.minRow, 0);
    EXPECT_EQ(LevelBounds.maxRow, 29);
    int concrete = 0;
    for (uint16_t code : LevelGrid) concrete += code == 3;
    EXPECT_EQ(concrete, 0);

    // nothing at all: the whole grid, and no write outside it
    SetGrid({});
    level.ComputeBounds();
    EXPECT_EQ(LevelBounds.minColumn, 0);
    EXPECT_EQ(LevelBounds.maxColumn, 39);
    EXPECT_EQ(LevelBounds.minRow, 0);
    EXPECT_EQ(LevelBounds.maxRow, 29);
    for (uint16_t code : LevelGrid) ASSERT_EQ(code, 0);
}

TEST(TileVariants, EachCombinationOfSolidNeighboursHasItsVariant) {
    // neighbours of the brick at (10, 10): up, down, left, right
    struct Case {
        bool up, down, left, right;
        int variant;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},  {0, 0, 0, 1, 2},  {0, 0, 1, 0, 4},  {0, 0, 1, 1, 9},  {0, 1, 0, 0, 3},  {0, 1, 0, 1, 6},
        {0, 1, 1, 0, 7},  {0, 1, 1, 1, 13}, {1, 0, 0, 0, 1},  {1, 0, 0, 1, 5},  {1, 0, 1, 0, 8},  {1, 0, 1, 1, 11},
        {1, 1, 0, 0, 10}, {1, 1, 0, 1, 12}, {1, 1, 1, 0, 14}, {1, 1, 1, 1, 15},
    };
    for (const Case& c : cases) {
        SetGrid({});
        LevelGrid[size_t(GridIndex(10, 10))] = 1;
        // every solid code joins: brick, brick 2, concrete, ice, the look-alike block
        if (c.up) LevelGrid[size_t(GridIndex(10, 9))] = 3;
        if (c.down) LevelGrid[size_t(GridIndex(10, 11))] = 4;
        if (c.left) LevelGrid[size_t(GridIndex(9, 10))] = 5;
        if (c.right) LevelGrid[size_t(GridIndex(11, 10))] = 2;
        Level level;
        level.ComputeAllTileVariants();
        EXPECT_EQ(level.VariantAt(10, 10), c.variant) << c.up << c.down << c.left << c.right;
    }
}

TEST(TileVariants, GridSidesJoinButTopAndBottomDoNotAndLaddersNeverJoin) {
    struct Case {
        std::vector<std::string> rows;
        int col, row;  // the cell looked at
        int variant;
    };
    const Case cases[] = {
        {{"#"}, 0, 0, 4},                               // column 0: left solid; row 0: nothing above
        {{"......................................#"}, 38, 0, 0},
        {{".......................................#"}, 39, 0, 2},  // column 39: right solid
        {{"H#H"}, 1, 0, 0},                             // ladders and bars are not solid
        {{"-#-"}, 1, 0, 0},
        {{".#", ".H"}, 1, 0, 0},
        {{"..", ".E"}, 1, 1, 0},                        // a non-block cell gets a variant too
        {{".#.", "#E#", ".#."}, 1, 1, 15},
    };
    for (const Case& c : cases) {
        SetGrid(c.rows);
        Level level;
        level.ComputeAllTileVariants();
        EXPECT_EQ(level.VariantAt(c.col, c.row), c.variant) << c.rows[0];
    }
    // the bottom row counts nothing below it
    SetGrid({});
    LevelGrid[size_t(GridIndex(5, 29))] = 1;
    Level level;
    level.ComputeAllTileVariants();
    EXPECT_EQ(level.VariantAt(5, 29), 0);
}

TEST(TileVariants, SetCellUpdatesTheCellAndItsFourNeighbours) {
    SetGrid({".#.", "#.#", ".#."}, 10, 10);
    Level level;
    level.ComputeAllTileVariants();
    EXPECT_EQ(level.VariantAt(11, 10), 0);
    level.SetCell(11, 11, 3);
    EXPECT_EQ(At(LevelGrid, 11, 11), 3);
    EXPECT_EQ(At(StaticTileGrid, 11, 11), 0);
    EXPECT_EQ(level.VariantAt(11, 11), 15);
    EXPECT_EQ(level.VariantAt(11, 10), 3);  // now something below
    EXPECT_EQ(level.VariantAt(10, 11), 2);  // now something right
    EXPECT_EQ(level.VariantAt(12, 11), 4);
    EXPECT_EQ(level.VariantAt(11, 12), 1);
    level.SetCell(-1, 5, 1);  // outside: nothing happens
    level.SetCell(40, 0, 1);
    EXPECT_EQ(level.VariantAt(-1, 5), 0);
}

}  // namespace
