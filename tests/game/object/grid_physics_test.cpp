// The shared grid physics: falling onto floors, climbing against ceilings, running against walls,
// and snapping to column centres and row lines.
#include "physics_fixture.h"

#include <functional>
#include <string>

namespace {

using physicstest::GridPhysics;

// Falls and climbs are run in this column, which spans x 200 to 240 because cells are 40 units
// wide. The side-move tables write their columns and the centre 220 as plain numbers, so they do
// not follow a change made here.
constexpr int kCol = 5;
constexpr double kX = kCol * 40 + 20;  // the centre of column 5

// One fall: setup fills cleared grids, then y and vy go into Fall. Here y is the line of the feet,
// so an actor standing in row r has y = 40 (r + 1), and y grows downward.
struct FallCase {
    std::string name;
    // The lambdas capture nothing, yet they can call Put, MarkMonster and AddHole because those
    // are static members of the fixture. Making one of them non-static would break these tables.
    std::function<void()> setup;
    double y;
    // Distance for a whole step, since the fixture sets StepTime to 1.
    double vy;
    int floor;       // the floor found
    bool landed;
    double yAfter;
};

// The floor is the top line of a solid cell but the bottom line of a cell that holds the faller:
// brick in row 10 and a bar in row 9 both give 400. A step that would cross the floor is cut short
// on it, so 398 + 5 = 403 ends at 400, while 300 + 5 = 305 stays in the air.
TEST_F(GridPhysics, FallFindsTheFirstFloorBelow) {
    // The rows marking limits come in pairs that differ in one thing: a closing hole at depth 19.9
    // or 20, or an opening hole with or without a monster mark. The upward-speed row shows that
    // the floor is still looked up, 400, although y stays at 300.
    const FallCase cases[] = {
        {"empty column: the row below the level is a floor", [] {}, 100.0, 5.0, 1200, false, 105.0},
        {"empty column, landing on the bottom edge", [] {}, 1197.0, 5.0, 1200, true, 1200.0},
        {"brick: on its top line", [] { Put(kCol, 10, tile::Brick); }, 300.0, 5.0, 400, false, 305.0},
        {"brick: the step that reaches it lands exactly", [] { Put(kCol, 10, tile::Brick2); }, 398.0, 5.0, 400,
         true, 400.0},
        {"ice and concrete are floors", [] { Put(kCol, 12, tile::Ice); Put(kCol, 11, tile::Concrete); }, 300.0, 1.0,
         440, false, 301.0},
        {"ladder top is a floor from above", [] { Put(kCol, 10, tile::Ladder); }, 390.0, 20.0, 400, true, 400.0},
        {"inside a ladder cell there is no floor", [] { Put(kCol, 10, tile::Ladder); }, 420.0, 5.0, 1200, false,
         425.0},
        {"bar: held in the bar's cell, feet on its bottom line", [] { Put(kCol, 9, tile::Bar); }, 300.0, 200.0, 400,
         true, 400.0},
        {"exit holds a faller in its cell", [] { Put(kCol, 9, tile::Exit); }, 350.0, 100.0, 400, true, 400.0},
        {"fake block and hidden ladder are not floors",
         [] { Put(kCol, 10, tile::FakeBlock); Put(kCol, 11, tile::HiddenLadder); }, 300.0, 5.0, 1200, false, 305.0},
        {"growing escape ladder is not a floor", [] { Put(kCol, 10, tile::LadderGrowing); }, 300.0, 5.0, 1200,
         false, 305.0},
        {"a climbing monster's cell is a floor", [] { MarkMonster(kCol, 10); }, 390.0, 20.0, 400, true, 400.0},
        {"an opening hole is no floor", [] { Put(kCol, 10, tile::HoleOpen); AddHole(kCol, 10, 5.0); }, 300.0, 5.0,
         1200, false, 305.0},
        {"an opening hole with a monster in it is a floor",
         [] { Put(kCol, 10, tile::HoleOpen); MarkMonster(kCol, 10); }, 300.0, 5.0, 400, false, 305.0},
        {"a closing hole below depth 20 is a floor",
         [] { Put(kCol, 10, tile::HoleClosing); AddHole(kCol, 10, 19.9); }, 300.0, 5.0, 400, false, 305.0},
        {"a closing hole at depth 20 is not", [] { Put(kCol, 10, tile::HoleClosing); AddHole(kCol, 10, 20.0); },
         300.0, 5.0, 1200, false, 305.0},
        {"a closing hole without its record is not", [] { Put(kCol, 10, tile::HoleClosing); }, 300.0, 5.0, 1200,
         false, 305.0},
        {"a floor above the feet is passed over", [] { Put(kCol, 5, tile::Brick); }, 300.0, 5.0, 1200, false,
         305.0},
        {"an upward speed moves nothing", [] { Put(kCol, 10, tile::Brick); }, 300.0, -5.0, 400, false, 300.0},
        {"at or above the top edge the floor is the limit", [] {}, 0.0, 5.0, 1200, false, 5.0},
        {"below the level the floor is the limit", [] {}, 1250.0, 5.0, 1200, false, 1255.0},
    };
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest runs SetUp once per test, but this test holds many cases. Without the call
        // here, tiles, marks and holes of the previous case would stay and give a nearer floor.
        SetUp();
        c.setup();
        // Fall changes y in place, so it works on a copy and the table row stays constant.
        double y = c.y;
        // 1200 is the lower limit, 30 rows of 40, and it becomes the floor when nothing in the
        // column stops the fall. The call has to come before the next check because it sets
        // floorY.
        EXPECT_EQ(actor.Fall(kX, y, c.vy, 1200), c.landed);
        EXPECT_EQ(actor.floorY, c.floor);
        EXPECT_DOUBLE_EQ(y, c.yAfter);
    }
}

// The same start is given to Fall and FallMonster so that their floors can be compared. The last
// argument of FallMonster tells a trapped monster from a free one, which matters inside a hole.
TEST_F(GridPhysics, FallMonsterDiffersAtExitsAndHoles) {
    // An exit holds the hero but not a climbing monster.
    Put(kCol, 9, tile::Exit);
    double y = 350.0;
    EXPECT_TRUE(actor.Fall(kX, y, 100.0, 1200));
    EXPECT_EQ(actor.floorY, 400);
    // The hero's fall has just moved y to 400, so it is put back before the monster starts.
    y = 350.0;
    EXPECT_FALSE(actor.FallMonster(kX, y, 1.0, 1200, false));
    EXPECT_EQ(actor.floorY, 1200);

    // A trapped monster stays in its hole cell; a free one falls through the hole.
    SetUp();
    // The hole fills row 10, y 400 to 440, and both falls below start inside it at 420. The
    // trapped monster gets the cell's bottom line, 440, as its floor and the free one the level
    // limit, 1200.
    Put(kCol, 10, tile::HoleOpen);
    AddHole(kCol, 10, 40.0);
    y = 420.0;
    actor.FallMonster(kX, y, 1.0, 1200, true);
    EXPECT_EQ(actor.floorY, 440);
    y = 420.0;
    actor.FallMonster(kX, y, 1.0, 1200, false);
    EXPECT_EQ(actor.floorY, 1200);
}

// Pins both conditions for a cave-in: a depth below 39 and a monster mark in the cell above the
// hole. When they hold, the hole turns solid under the monster within the same call.
TEST_F(GridPhysics, AHoleStillBeingDugUnderAMonsterCavesIn) {
    struct Case {
        double depth;
        bool monsterAbove;
        bool closes;
    };
    // 38.9 and 39.0 sit on both sides of the limit. The last row repeats the depth of the first
    // without the mark, so the mark alone decides between them.
    const Case cases[] = {{30.0, true, true}, {38.9, true, true}, {39.0, true, false}, {30.0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << " monster above " << c.monsterAbove);
        SetUp();
        Put(kCol, 10, tile::HoleOpen);
        AddHole(kCol, 10, c.depth);
        if (c.monsterAbove) MarkMonster(kCol, 9);
        // The falling monster's own feet are in the row above the hole, where its mark is.
        double y = 395.0;
        actor.FallMonster(kX, y, 1.0, 1200, false);
        // SetUp emptied the list and AddHole put one hole in it, so front() is the hole under
        // test, read after the fall has had its chance to change it.
        const Hole& hole = HoleList.front();
        // A cave-in clears both timers, changes the grid code and yields the hole's top line, 400,
        // as the floor. Otherwise the fixture's 470 and 10 must still be there.
        if (c.closes) {
            EXPECT_EQ(actor.floorY, 400);
            EXPECT_EQ(hole.openTimer, 0.0);
            EXPECT_EQ(hole.delay, 0.0);
            EXPECT_EQ(LevelGrid[GridIndex(kCol, 10)], tile::HoleClosing);
        } else {
            EXPECT_EQ(hole.openTimer, 470.0);
            EXPECT_EQ(hole.delay, 10.0);
            EXPECT_EQ(LevelGrid[GridIndex(kCol, 10)], tile::HoleOpen);
        }
    }
    // The hero's fall never closes a hole.
    SetUp();
    // Same depth and mark as the first closing case above, so the only difference left is Fall in
    // place of FallMonster.
    Put(kCol, 10, tile::HoleOpen);
    AddHole(kCol, 10, 30.0);
    MarkMonster(kCol, 9);
    double y = 395.0;
    actor.Fall(kX, y, 1.0, 1200);
    EXPECT_EQ(HoleList.front().openTimer, 470.0);
    EXPECT_EQ(LevelGrid[GridIndex(kCol, 10)], tile::HoleOpen);
}

// One climb. Up means a smaller y, so vy is negative, and the ceiling is the bottom line of the
// solid cell: brick in row 5 gives 40 * 6 = 240.
struct UpCase {
    std::string name;
    std::function<void()> setup;
    double y;
    double vy;
    int ceiling;
    bool stopped;
    double yAfter;
};

// A step that would pass the ceiling ends on it: 260 - 30 = 230 becomes 240, while 300 - 30 = 270
// is still below it and stays. A start above the level is the exception: from -5 the actor moves
// on to -8 although the ceiling is 0.
TEST_F(GridPhysics, MoveUpStopsUnderTheFirstCeiling) {
    const UpCase cases[] = {
        {"nothing above: stops at the top edge", [] {}, 30.0, -50.0, 0, true, 0.0},
        {"nothing above, far from the edge", [] {}, 300.0, -5.0, 0, false, 295.0},
        {"a y below 0 gets ceiling 0 and is not stopped", [] {}, -5.0, -3.0, 0, false, -8.0},
        {"brick above: stops on its bottom line", [] { Put(kCol, 5, tile::Brick); }, 260.0, -30.0, 240, true,
         240.0},
        {"brick above, still free", [] { Put(kCol, 5, tile::Brick); }, 300.0, -30.0, 240, false, 270.0},
        {"a solid cell whose bottom is below y is passed over", [] { Put(kCol, 5, tile::Brick); }, 230.0, -5.0, 0,
         false, 225.0},
        {"ladders and bars are no ceiling", [] { Put(kCol, 5, tile::Ladder); Put(kCol, 6, tile::Bar); }, 300.0,
         -5.0, 0, false, 295.0},
        {"a downward speed moves nothing", [] { Put(kCol, 5, tile::Brick); }, 300.0, 5.0, 240, false, 300.0},
    };
    for (const UpCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup();
        // MoveUp is given no x, unlike Fall, so the column to search has to be on the actor
        // beforehand. SetUp does not reset the actor.
        actor.column = kCol;
        double y = c.y;
        EXPECT_EQ(actor.MoveUp(y, c.vy, 1200), c.stopped);
        EXPECT_EQ(actor.ceilingY, c.ceiling);
        EXPECT_DOUBLE_EQ(y, c.yAfter);
    }
}

// One sideways step; the sign of vx has to match the method, since the wrong sign moves nothing
// and does not count as stopped.
struct SideCase {
    std::string name;
    std::function<void()> setup;
    double x;
    double vx;
    bool stopped;
    double xAfter;
};

constexpr double kGround = 440.0;  // standing in row 10

// With a solid cell ahead, the actor may go as far as its own column's centre: 210 + 20 = 230 is
// cut to 220. Already past the centre, at 225, it is blocked where it stands and not pulled back.
// The level's right edge acts like a wall, so 1570 + 30 ends at 1580.
TEST_F(GridPhysics, MoveRightStopsAtTheLastFreeCentre) {
    const SideCase cases[] = {
        {"next column solid, exactly at the centre: blocked", [] { Put(6, 10, tile::Brick); }, 220.0, 5.0, true,
         220.0},
        {"next column solid, past the centre: blocked", [] { Put(6, 10, tile::Concrete); }, 225.0, 5.0, true,
         225.0},
        {"a step past the centre lands on it", [] { Put(6, 10, tile::Ice); }, 210.0, 20.0, true, 220.0},
        {"a wall further on: a full step", [] { Put(9, 10, tile::Brick); }, 100.0, 5.0, false, 105.0},
        {"a ladder is no wall", [] { Put(6, 10, tile::Ladder); }, 215.0, 10.0, false, 225.0},
        {"the right edge stops at the centre of column 39", [] {}, 1570.0, 30.0, true, 1580.0},
        {"at the centre of column 39: blocked", [] {}, 1580.0, 30.0, true, 1580.0},
        {"zero speed moves nothing", [] {}, 100.0, 0.0, false, 100.0},
        {"a leftward speed moves nothing", [] {}, 100.0, -3.0, false, 100.0},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup();
        double x = c.x;
        // MoveRight may change the ground line as well as x, so every case starts from a fresh
        // copy.
        double ground = kGround;
        EXPECT_EQ(actor.MoveRight(x, ground, c.vx, 1600), c.stopped);
        EXPECT_DOUBLE_EQ(x, c.xAfter);
    }
}

// Mirrors the right side for walls: from 200 a step of -50 would reach 150, but column 3 is solid,
// so it ends at 180, the centre of column 4. The left edge differs from the right one, for a step
// from 23 runs past the centre 20 to 18, and only the next is blocked.
TEST_F(GridPhysics, MoveLeftStopsAtTheLastFreeCentre) {
    const SideCase cases[] = {
        {"next column solid, exactly at the centre: blocked", [] { Put(4, 10, tile::Brick); }, 220.0, -5.0, true,
         220.0},
        {"a step past the centre lands on it", [] { Put(3, 10, tile::Brick); }, 200.0, -50.0, true, 180.0},
        {"a wall further on: a full step", [] { Put(1, 10, tile::Brick); }, 300.0, -5.0, false, 295.0},
        {"left edge: x 18 in column 0 is blocked", [] {}, 18.0, -5.0, true, 18.0},
        {"left edge: x 23 moves one full step first", [] {}, 23.0, -5.0, false, 18.0},
        {"a rightward speed moves nothing", [] {}, 100.0, 3.0, false, 100.0},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup();
        double x = c.x;
        double ground = kGround;
        EXPECT_EQ(actor.MoveLeft(x, ground, c.vx, 0), c.stopped);
        EXPECT_DOUBLE_EQ(x, c.xAfter);
    }
}

TEST_F(GridPhysics, SideMovesAlignTheGroundToARowLine) {
    double x = 100.0;
    double ground = 435.0;  // just above the line 440
    EXPECT_FALSE(actor.MoveRight(x, ground, 2.0, 1600));
    EXPECT_DOUBLE_EQ(ground, 438.0);
    EXPECT_FALSE(actor.MoveLeft(x, ground, -2.0, 0));
    EXPECT_DOUBLE_EQ(ground, 440.0);
    // A blocked move aligns nothing.
    Put(3, 10, tile::Brick);
    x = 100.0;
    ground = 435.0;
    EXPECT_TRUE(actor.MoveRight(x, ground, 2.0, 1600));
    EXPECT_DOUBLE_EQ(ground, 435.0);
}

// A step covers speed times StepTime: 4 * 0.5 = 2, so x goes from 100 to 102 and y from 300 to
// 302. StepTime is global, and the fixture's SetUp puts it back to 1 for the next test.
TEST_F(GridPhysics, SpeedsScaleWithTheStep) {
    StepTime = 0.5;
    double x = 100.0;
    double ground = kGround;
    actor.MoveRight(x, ground, 4.0, 1600);
    EXPECT_DOUBLE_EQ(x, 102.0);
    double y = 300.0;
    actor.Fall(kX, y, 4.0, 1200);
    EXPECT_DOUBLE_EQ(y, 302.0);
    // A step of no length must leave the actor in place.
    StepTime = 0.0;
    actor.Fall(kX, y, 4.0, 1200);
    EXPECT_DOUBLE_EQ(y, 302.0);
}

// The centre comes from the column x is in, and the last step is cut so as not to overshoot: 25
// goes to 22, but 21 goes to 20. At -10 the column still counts as 0, so the move is to the right,
// toward 20.
TEST_F(GridPhysics, AlignXMovesTowardTheColumnCentre) {
    struct Case {
        double x, speed, expected;
    };
    const Case cases[] = {{25.0, 3.0, 22.0}, {21.0, 3.0, 20.0}, {15.0, 3.0, 18.0}, {19.0, 3.0, 20.0},
                          {20.0, 3.0, 20.0}, {-10.0, 3.0, -7.0}, {239.0, 0.5, 238.5}};
    for (const Case& c : cases) {
        double x = c.x;
        actor.AlignX(x, c.speed);
        EXPECT_DOUBLE_EQ(x, c.expected) << c.x;
    }
}

TEST_F(GridPhysics, AlignYMovesTowardTheNearerRowLine) {
    struct Case {
        double y, speed, expected;
    };
    const Case cases[] = {{420.0, 3.0, 420.0}, {405.0, 3.0, 402.0}, {401.0, 3.0, 400.0}, {419.0, 3.0, 416.0},
                          {421.0, 3.0, 424.0}, {438.0, 3.0, 440.0}, {400.0, 3.0, 400.0}};
    for (const Case& c : cases) {
        double y = c.y;
        actor.AlignY(y, c.speed);
        EXPECT_DOUBLE_EQ(y, c.expected) << c.y;
    }
}

}  // namespace
