// Stone monsters: the patrol, turning at walls, edges and toward the target, caving in holes, ice.
#include "game/actors/stoneman.h"

#include "engine/core/timer.h"
#include "game/holes/hole.h"
#include "game/monsters/level_map.h"
#include "game/monsters/monster_config.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using monstertest::LoadMap;

class StonemanTest : public ::testing::Test {
protected:
    void SetUp() override {
        monstertest::SetStonemanConfig();
        StepTime = 1.0;
        FreezeAnimations = 0;
        HoleList.clear();
        ChaseTarget = {};
        ChaseTarget.row = 29;  // out of every test row unless a test puts it there
        platform::SRand(1);
    }

    // One step as the monster pass runs it: the update, then the advancing draw.
    static void Step(Stoneman& s) {
        // The order matters: Update moves and decides, then Draw advances the animation.
        // FreezeAnimations is cleared in between so that the animation does advance; a turn could
        // not run out otherwise.
        s.Update();
        FreezeAnimations = 0;
        s.Draw();
    }

    // The limits start beyond every real position, so the first step sets both.
    struct Track {
        double minX = 1e9, maxX = -1e9;
    };
    // Records positions after each step; the starting position itself is not included.
    static Track Walk(Stoneman& s, int steps) {
        Track t;
        for (int i = 0; i < steps; ++i) {
            Step(s);
            t.minX = std::min(t.minX, s.posx);
            t.maxX = std::max(t.maxX, s.posx);
        }
        return t;
    }
};

TEST_F(StonemanTest, PatrolsAThreeCellFloorAndTurnsAtBothEnds) {
    LoadMap({
        ".......",
        ".......",
        "..###..",
    });
    Stoneman s(3, 1, 143, 2);  // facing right
    // The end centres lie at 100 and 180. Crossing those 80 pixels takes 100 steps and a turn
    // holds for 19 more, so 600 steps cover both ends more than once.
    const Track t = Walk(s, 600);
    // It reaches the centres of both end cells (to within one step) and never steps off.
    EXPECT_GT(t.maxX, 179.0);
    EXPECT_LT(t.maxX, 181.0);
    EXPECT_LT(t.minX, 101.0);
    EXPECT_GT(t.minX, 99.0);
    EXPECT_DOUBLE_EQ(s.posy_ground, 80.0);
}

TEST_F(StonemanTest, StandsStillWhileItsTurnAnimationRuns) {
    LoadMap({
        ".......",
        ".......",
        "..###..",
    });
    // Starts in the last floor cell, so the turn comes almost at once.
    Stoneman s(4, 1, 143, 2);
    int held = 0, longestHold = 0;
    bool turnedLeft = false;
    for (int i = 0; i < 200 && !turnedLeft; ++i) {
        const double before = s.posx;
        Step(s);
        // Counts steps in a row without movement. Comparing doubles exactly works here because a
        // standing monster's posx is not changed at all.
        if (s.posx == before) longestHold = std::max(longestHold, ++held);
        else held = 0;
        // The loop ends on the first step to the left after a hold. The frame check below depends
        // on that: a walk restarted at 0 has then been advanced once, to 0.16.
        if (s.posx < before && held == 0 && longestHold > 0) turnedLeft = true;
    }
    EXPECT_TRUE(turnedLeft);
    // The turn runs 20 time units; the step that changes the direction still moves once, so the
    // monster stands for the other 19.
    EXPECT_EQ(longestHold, 19);
    EXPECT_TRUE(s.facingLeft);
    EXPECT_EQ(s.runAnim.Frame, 0.0 + s.runAnim.AnimSpeed);  // the walk restarts at frame 0
}

// One kind of cell at the end of a two-cell floor, with the last column the monster should reach.
struct FloorEndCase {
    const char* name;
    char ahead;  // the cell under column 4
    bool hole;   // a dug hole there instead
    int furthestColumn;
};

class StonemanFloorEnd : public StonemanTest, public ::testing::WithParamInterface<FloorEndCase> {};

TEST_P(StonemanFloorEnd, TurnsWhereItsFloorEnds) {
    const FloorEndCase& c = GetParam();
    // Columns 2 and 3 are brick and column 4 is the cell under test. Beyond it the row is open, so
    // even a carrying cell lets the monster get no further than column 4.
    std::string floor = "..##...";
    floor[4] = c.ahead;
    LoadMap({".......", ".......", floor, "......."});
    // Written after the load, which fills the grid from the map, and so replaces the brick there.
    if (c.hole) LevelGrid[GridIndex(4, 2)] = 101;
    Stoneman s(2, 1, 143, 2);
    const Track t = Walk(s, 400);
    EXPECT_EQ(GameObject::ColumnOf(t.maxX), c.furthestColumn);
    EXPECT_DOUBLE_EQ(s.posy_ground, 80.0);  // it never falls
}

INSTANTIATE_TEST_SUITE_P(Cells, StonemanFloorEnd,
                         ::testing::Values(FloorEndCase{"LadderTopCarriesIt", 'H', false, 4},
                                           FloorEndCase{"IceCarriesIt", 'I', false, 4},
                                           FloorEndCase{"BarDoesNot", '-', false, 3},
                                           FloorEndCase{"EmptyDoesNot", '.', false, 3},
                                           FloorEndCase{"LookAlikeDoesNot", 'B', false, 3},
                                           FloorEndCase{"HoleDoesNot", '#', true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StonemanTest, TurnsAtTheCentreBeforeABrickWall) {
    LoadMap({
        ".......",
        "....#..",
        "#######",
    });
    // Column 3's centre is 3 * 40 + 20 = 140, which is 80 pixels or 100 steps from the start.
    // Steps of 0.8 add up inexactly in doubles, so reaching 140 to the last digits means the
    // monster is set on the centre.
    Stoneman s(1, 1, 143, 2);
    const Track t = Walk(s, 300);
    EXPECT_DOUBLE_EQ(t.maxX, 140.0);  // stopped exactly at the centre of column 3
}

TEST_F(StonemanTest, TurnsAtTheLevelEdges) {
    // Forty columns, the last being 39, put a real level edge on both sides with no wall to cause
    // the turn.
    std::string open(40, '.'), floor(40, '#');
    LoadMap({open, open, floor});
    Stoneman right(37, 1, 143, 2);
    Stoneman left(2, 1, 142, 2);
    const Track r = Walk(right, 300);
    const Track l = Walk(left, 300);
    EXPECT_DOUBLE_EQ(r.maxX, 39 * 40 + 20.0);
    // Column -1 is never searched: the walk stops once past column 0's centre, at most one step.
    EXPECT_GE(l.minX, 20.0 - 0.8);
    EXPECT_LT(l.minX, 21.0);
    // The edge is reached after about 100 of the 300 steps, which leaves ample time to stand
    // through the turn and walk more than a cell back.
    EXPECT_GT(left.posx, l.minX + 40.0);  // and it has turned back
}

// One row layout between a monster at column 5 and a target at column 8, and whether the monster
// should turn round.
struct BehindCase {
    const char* name;
    int type;
    std::string floor;  // row 2
    std::string body;   // row 1
    bool turns;
};

class StonemanBehind : public StonemanTest, public ::testing::WithParamInterface<BehindCase> {};

TEST_P(StonemanBehind, TypeThreeTurnsTowardATargetBehindIt) {
    const BehindCase& c = GetParam();
    LoadMap({"..........", c.body, c.floor});
    ChaseTarget.column = 8;
    ChaseTarget.row = 1;
    ChaseTarget.x = 8 * 40 + 20;
    // Codes 144 and 142 both start facing left, for type 3 and type 2, so the two types differ
    // here in their reaction to the target and not in their start.
    Stoneman s(5, 1, c.type == 3 ? 144 : 142, c.type);  // walking left, away from the target
    const double x0 = s.posx;
    Step(s);
    EXPECT_EQ(s.direction, c.turns ? 1 : 0);
    // The step that changes direction already moves the new way, so one step shows the turn in the
    // position too.
    EXPECT_EQ(s.posx > x0, c.turns);
}

// Apart from the type 2 case, the rows vary what lies in column 6 or 7, between monster and
// target. The path must be passable throughout: a gap, brick or look-alike breaks it, and a bar
// over the gap mends it.
INSTANTIATE_TEST_SUITE_P(
    Rows, StonemanBehind,
    ::testing::Values(BehindCase{"OpenFloor", 3, "##########", "..........", true},
                      BehindCase{"TypeTwoIgnoresIt", 2, "##########", "..........", false},
                      BehindCase{"GapBetween", 3, "#######.##", "..........", false},
                      BehindCase{"BrickBetween", 3, "##########", ".......#..", false},
                      BehindCase{"LookAlikeBetween", 3, "##########", "......B...", false},
                      BehindCase{"BarBridgesTheGap", 3, "#######.##", ".......-..", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StonemanTest, TypeThreeFacingTheTargetKeepsWalking) {
    LoadMap({"..........", "..........", "##########"});
    ChaseTarget.column = 8;
    ChaseTarget.row = 1;
    ChaseTarget.x = 8 * 40 + 20;
    Stoneman s(5, 1, 145, 3);  // walking right, toward the target
    Step(s);
    EXPECT_EQ(s.direction, 1);
}

TEST_F(StonemanTest, CavesInAFreshHoleUnderneathButNotADeepOne) {
    // The limit is exclusive: 38.9 still caves in and 39.0 no longer does.
    for (double depth : {10.0, 38.9, 39.0}) {
        LoadMap({"......", "......", "######"});
        HoleList.clear();
        Hole hole;
        hole.savedTile = 1;
        hole.column = 2;
        hole.row = 2;
        hole.openTimer = 470.0;
        hole.depth = depth;
        hole.delay = 5.0;
        HoleList.push_back(hole);
        // The hole needs both its record in HoleList and its mark in the grid, since caving in
        // changes the two together: the mark goes from 101 to 102 and both timers drop to zero.
        LevelGrid[GridIndex(2, 2)] = 101;
        Stoneman s(2, 1, 143, 2);
        Step(s);
        const bool caved = depth < 39.0;
        EXPECT_EQ(LevelGrid[GridIndex(2, 2)], caved ? 102 : 101) << depth;
        EXPECT_EQ(HoleList[0].openTimer, caved ? 0.0 : 470.0) << depth;
        EXPECT_EQ(HoleList[0].delay, caved ? 0.0 : 5.0) << depth;
    }
}

TEST_F(StonemanTest, WalksAtTheIceSpeedTimesItsFactor) {
    LoadMap({"......", "......", "#IIIII"});
    Stoneman plain(2, 1, 143, 2);
    Step(plain);
    EXPECT_DOUBLE_EQ(plain.vx, 1.2);
    // Type 3 draws its factor at random when built, so many seeds test the range. The same factor
    // scales walk, turn and speed: 0.8 would give 0.128, 0.2 and, on ice, 0.96.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        platform::SRand(seed);
        Stoneman slow(2, 1, 143, 3);
        EXPECT_GE(slow.speedFactor, 0.7501);
        EXPECT_LE(slow.speedFactor, 0.9);
        EXPECT_DOUBLE_EQ(slow.runAnim.AnimSpeed, 0.16 * slow.speedFactor);
        EXPECT_DOUBLE_EQ(slow.turnAnim.AnimSpeed, 0.25 * slow.speedFactor);
        Step(slow);
        EXPECT_DOUBLE_EQ(slow.vx, 1.2 * slow.speedFactor);
    }
}

TEST_F(StonemanTest, StartsFacingByItsCode) {
    LoadMap({"......", "......", "######"});
    // Declared in one statement, the two are still built from left to right, which the ID check at
    // the end relies on.
    Stoneman left(2, 1, 142, 2), right(2, 1, 143, 2);
    EXPECT_EQ(left.direction, 0);
    // The turn animation has frames 0 to 5 and runs between the two facings, so a monster facing
    // left rests on the last frame and one facing right on the first.
    EXPECT_EQ(left.turnAnim.Frame, 5.0);
    EXPECT_EQ(right.direction, 1);
    EXPECT_EQ(right.turnAnim.Frame, 0.0);
    EXPECT_EQ(right.ID, left.ID + 1);
}

}  // namespace
