// The grid reads every object uses: the outside of the level, the solid codes, the random step and
// the distance to a column's centre.
#include "physics_fixture.h"

#include "platform/os/random.h"

#include <set>

namespace {

using physicstest::GridPhysics;

// The level has columns 0 to 39 and rows 0 to 29. Filling the grids with 7 and 9 makes a read that
// slipped inside easy to tell from the 1 or 0 expected outside.
TEST_F(GridPhysics, OutsideReadsAsBrickOrZeroAndWritesThereAreDropped) {
    LevelGrid.fill(7);
    StaticTileGrid.fill(7);
    HoleDepthGrid.fill(9);
    CollideList.fill(9);
    StoneCollideList.fill(9);
    // Column and row need separate checks. The cell (0, 30) would have the index 0 * 30 + 30 = 30,
    // which is a valid place in the array and belongs to cell (1, 0).
    const std::pair<int, int> outside[] = {{-1, 5}, {40, 0}, {0, -1}, {0, 30}, {-100, -100}, {39, 30}};
    for (auto [c, r] : outside) {
        SCOPED_TRACE(testing::Message() << c << "," << r);
        EXPECT_EQ(actor.GetTile(c, r), 1);
        EXPECT_EQ(actor.GetStaticTile(c, r), 1);
        EXPECT_EQ(actor.GetHoleDepth(c, r), 0);
        EXPECT_EQ(actor.GetCellState(c, r), 0);
        EXPECT_EQ(actor.GetCellState2(c, r), 0);
    }
    // The corners inside read the grid itself.
    EXPECT_EQ(actor.GetTile(0, 0), 7);
    EXPECT_EQ(actor.GetTile(39, 29), 7);
    EXPECT_EQ(actor.GetHoleDepth(39, 29), 9);

    // Whole copies are compared afterwards, so a dropped write that landed in some other cell
    // would show too.
    const TileGrid before = LevelGrid;
    const IntGrid depths = HoleDepthGrid;
    for (auto [c, r] : outside) {
        WriteTile(LevelGrid, c, r, 3);
        WriteCell(HoleDepthGrid, c, r, 40);
    }
    EXPECT_EQ(LevelGrid, before);
    EXPECT_EQ(HoleDepthGrid, depths);
    // Grids are stored column after column.
    WriteTile(LevelGrid, 2, 3, 4);
    EXPECT_EQ(LevelGrid[2 * 30 + 3], 4);
}

// Dividing by 40 and cutting the fraction makes -10 column 0, where rounding down would give -1. A
// small step over the left edge thus still reads column 0.
TEST_F(GridPhysics, CellsOfAPositionTruncateTowardZero) {
    EXPECT_EQ(GameObject::ColumnOf(-10.0), 0);
    EXPECT_EQ(GameObject::ColumnOf(-39.9), 0);
    EXPECT_EQ(GameObject::ColumnOf(39.99), 0);
    EXPECT_EQ(GameObject::ColumnOf(40.0), 1);
    // The last round, k = 40, lies beyond the level and still gives 40, so ColumnOf does not
    // clamp.
    for (int k = 0; k <= 40; ++k) EXPECT_EQ(GameObject::ColumnOf(40.0 * k), k) << k;
    // An actor standing on the line y = 40 (r + 1) is in row r.
    EXPECT_EQ(GameObject::BodyRowOf(40.0), 0);
    EXPECT_EQ(GameObject::BodyRowOf(440.0), 10);
    EXPECT_EQ(GameObject::FeetRowOf(440.0), 10);
    EXPECT_EQ(GameObject::FeetRowOf(441.0), 11);
    EXPECT_EQ(GameObject::BodyRowOf(459.0), 10);
}

// Among these codes, 6 is the one that depends on the mode: passable in mode 0, solid in mode 1.
// In modes other than 0 and 1 nothing listed is solid.
TEST_F(GridPhysics, SolidCodesByMode) {
    struct Case {
        int code;
        bool mode0;
        bool mode1;
    };
    const Case cases[] = {{0, false, false},     {1, true, true},      {2, true, true},     {3, true, true},
                          {4, true, true},       {5, false, false},    {6, false, true},    {7, false, false},
                          {8, false, false},     {9, false, false},    {101, false, false}, {102, false, false},
                          {10007, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(actor.IsSolidTile(c.code, 0), c.mode0) << c.code;
        EXPECT_EQ(actor.IsSolidTile(c.code, 1), c.mode1) << c.code;
        EXPECT_FALSE(actor.IsSolidTile(c.code, 2)) << c.code;
        EXPECT_FALSE(actor.IsSolidTile(c.code, -1)) << c.code;
    }
}

// Both ends can come up, so 4 to 8 in steps of 1 has five values and 0 to 10 in steps of 5 has
// three. The fixed seed and 400 draws make the comparison of sets repeatable.
TEST_F(GridPhysics, RandomStepCoversItsRangeWithOneDrawEach) {
    struct Case {
        int min, max, step;
        std::set<int> values;
    };
    const Case cases[] = {{2, 3, 1, {2, 3}}, {4, 8, 1, {4, 5, 6, 7, 8}}, {0, 10, 5, {0, 5, 10}}, {3, 3, 1, {3}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        platform::SRand(77);
        for (int i = 0; i < 400; ++i) seen.insert(actor.RandomStep(c.min, c.max, c.step));
        EXPECT_EQ(seen, c.values) << c.min << ".." << c.max;
    }
    // Exactly one draw of the generator per call.
    platform::SRand(5);
    const int first = actor.RandomStep(4, 8, 1);
    // Taken straight after RandomStep, this is the second number of the seed's sequence if
    // RandomStep used up exactly one. Replaying the seed below checks that, and the two checks
    // must stay in this order because each draws a number.
    const int second = platform::Rand();
    platform::SRand(5);
    EXPECT_EQ(first, 4 + platform::Rand() % 5);
    EXPECT_EQ(second, platform::Rand());
}

TEST_F(GridPhysics, RandomStepWithAnEmptyRangeGivesItsMinimum) {
    // Neither a step of 0 nor a range that holds no value divides by zero.
    EXPECT_EQ(actor.RandomStep(4, 8, 0), 4);
    EXPECT_EQ(actor.RandomStep(5, 3, 1), 5);
    EXPECT_EQ(actor.RandomStep(5, 0, 2), 5);
    // A negative step cannot get from 5 up to 9, so it counts as an empty range.
    EXPECT_EQ(actor.RandomStep(5, 9, -1), 5);
}

// Mode 0 gives the distance without a sign, mode 1 with one, and mode 2 gives 0. Fractions are
// cut: the centre of column 3 is 140, so 145.5 is -5.5 away and gives -5.
TEST_F(GridPhysics, DistanceToColumnCentre) {
    struct Case {
        int column;
        double x;
        int mode;
        int expected;
    };
    const Case cases[] = {{3, 135.5, 0, 4}, {3, 145.5, 1, -5}, {3, 145.5, 0, 5}, {3, 135.5, 1, 4},
                          {3, 135.5, 2, 0}, {0, -10.0, 1, 30}, {39, 1580.0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(actor.DistanceToColumnCentre(c.column, c.x, c.mode), c.expected) << c.column << " " << c.x;
}

TEST_F(GridPhysics, RandomStartFrameOfAnEmptyAnimationIsZero) {
    AnimDesc none;
    platform::SRand(1);
    EXPECT_EQ(RandomStartFrame(none), 0);
    AnimDesc eight;
    // With 7 frames the valid start frames are 0 to 6.
    eight.NumFrames = 7;
    for (int i = 0; i < 100; ++i) {
        const int frame = RandomStartFrame(eight);
        EXPECT_GE(frame, 0);
        EXPECT_LT(frame, 7);
    }
}

}  // namespace
