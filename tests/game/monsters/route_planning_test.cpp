// The climbing monster's route choice on small maps: the next move for a monster and a target.
#include "game/actors/route_planning.h"

#include "game/monsters/level_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using monstertest::LoadMap;

RouteQuery QueryAt(int column, int row, int targetColumn, int targetRow) {
    RouteQuery q;
    q.column = column;
    q.row = row;
    q.x = column * 40 + 20;
    q.targetColumn = targetColumn;
    q.targetRow = targetRow;
    q.targetX = targetColumn * 40 + 20;
    return q;
}

struct RouteCase {
    const char* name;
    std::vector<std::string> map;
    int column, row;              // the monster's cell
    int targetColumn, targetRow;  // the target's cell
    int expected;                 // 0 left, 1 right, 2 up, 3 down, -1 stand
};

const std::vector<std::string> kOpenRow = {
    "..........",
    "..........",
    "##########",
};

// A wall between the monster and the target, and a ladder behind the monster.
const std::vector<std::string> kWallAndLadder = {
    "..........",
    ".H........",
    ".H....#...",
    "##########",
};

const std::vector<std::string> kGapInRow = {
    "..........",
    "..........",
    "##.#######",
    "..........",
    "##########",
};

// Left ladder (column 1) ends at row 2, right ladder (column 6) at the top of the level.
const std::vector<std::string> kTwoLadders = {
    "..........",
    "......H...",
    "......H...",
    ".H....H...",
    ".H....H...",
    "##########",
};

// Both ladders end below row 1: the left one at row 2, the right one at row 3.
const std::vector<std::string> kTwoShortLadders = {
    "..........",
    "..........",
    "..........",
    ".H........",
    ".H....H...",
    "##########",
};

// Two gaps in the floor: the one in column 2 drops to row 5, the one in column 7 to row 3.
const std::vector<std::string> kTwoDrops = {
    "..........",
    "..........",
    "##.####.##",
    "..........",
    ".......#..",
    "..........",
    "##########",
};

// Two gaps at the same distance on either side of column 4, both landing in row 3.
const std::vector<std::string> kTwinDrops = {
    ".........",
    ".........",
    "##.###.##",
    ".........",
    "#########",
};

// Ladders behind a block look-alike (left) and behind a gap (right).
const std::vector<std::string> kLaddersOutOfReach = {
    "..........",
    ".H......H.",
    ".HB.....H.",
    "######.###",
};

const std::vector<std::string> kLadderBehindBlock = {
    "..........",
    ".H........",
    ".HB.......",
    "##########",
};

const std::vector<std::string> kLadderHere = {
    "....",
    ".H..",
    ".H..",
    "####",
};

const RouteCase kCases[] = {
    {"SameRowOpenFloorWalksRight", kOpenRow, 1, 1, 7, 1, 1},
    {"SameRowOpenFloorWalksLeft", kOpenRow, 7, 1, 1, 1, 0},
    {"SameCellStands", kOpenRow, 4, 1, 4, 1, -1},
    {"WallInRowTakesTheLadderBehind", kWallAndLadder, 3, 2, 8, 2, 0},
    {"TargetAboveWithoutLadderStands", kOpenRow, 3, 1, 9, 0, -1},
    {"GapInRowDropsIntoIt", kGapInRow, 5, 1, 0, 1, 0},
    {"AboveTakesTheExitAtTheTargetRow", kTwoLadders, 4, 4, 9, 2, 0},
    {"AboveTakesTheHighestOfLowExits", kTwoShortLadders, 4, 4, 9, 0, 0},
    {"AboveWithLadderHereClimbs", kLadderHere, 1, 2, 3, 0, 2},
    {"BelowTakesTheDeepestDropInRange", kTwoDrops, 4, 1, 0, 5, 0},
    {"BelowSkipsADropPastTheTargetRow", kTwoDrops, 4, 1, 0, 3, 1},
    {"BelowFallsBackToTheShallowestDrop", kTwoDrops, 4, 1, 0, 2, 1},
    {"EqualDistanceGoesRight", kTwinDrops, 4, 1, 0, 3, 1},
    {"BelowWithoutADropTakesTheShortestClimb", kTwoLadders, 4, 4, 9, 8, 0},
    {"LaddersOutOfReachFallBackToTheDrop", kLaddersOutOfReach, 4, 2, 4, 0, 1},
    {"LadderBehindBlockLookAlikeIsUnreachable", kLadderBehindBlock, 4, 2, 4, 0, -1},
};

class RouteCaseTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteCaseTest, PlansTheExpectedMove) {
    const RouteCase& c = GetParam();
    LoadMap(c.map);
    RoutePlanner planner;
    EXPECT_EQ(planner.Plan(QueryAt(c.column, c.row, c.targetColumn, c.targetRow)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Maps, RouteCaseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST(RoutePlanning, WallInRowIsNotAStraightWalk) {
    LoadMap(kWallAndLadder);
    // Without the wall the same target would be walked at directly.
    EXPECT_FALSE(RoutePlanner::HeroBehindInRow(QueryAt(3, 2, 8, 2), 3));
    EXPECT_TRUE(RoutePlanner::HeroBehindInRow(QueryAt(3, 2, 5, 2), 3));
    EXPECT_TRUE(RoutePlanner::HeroBehindInRow(QueryAt(3, 2, 1, 2), 3));  // the ladder carries the walk
}

TEST(RoutePlanning, DownScanTakesTheColumnWhereTheFloorEndsAndStopsThere) {
    LoadMap({
        "..........",
        "..........",
        "#..####...",
        "......####",
        "##########",
    });
    RoutePlanner planner;
    int direction = 0;
    ASSERT_TRUE(planner.PlanDown(QueryAt(5, 1, 5, 3), 2, &direction));
    // Left: column 2 is scanned, column 1 (also without floor) is not. Right: column 7 only.
    std::vector<int> columns;
    for (const RoutePoint& p : planner.downRoutePoints) columns.push_back(p.column);
    EXPECT_EQ(columns, (std::vector<int>{2, 7}));
    EXPECT_EQ(planner.downRoutePoints[0].targetRow, 3);
    EXPECT_EQ(planner.downRoutePoints[1].targetRow, 2);
    EXPECT_EQ(direction, 1);  // the shallower landing
}

TEST(RoutePlanning, LadderExitsBesideFloorsAndBarsAreCollectedWithDuplicates) {
    LoadMap({
        "......",
        "..H...",
        "..H-..",
        ".#H...",
        "..H...",
        "######",
    });
    RoutePlanner planner;
    planner.CollectRoutePoints(QueryAt(2, 4, 0, 0), 2, kRouteUp, 1);
    std::vector<int> rows;
    for (const RoutePoint& p : planner.upRoutePoints) {
        EXPECT_EQ(p.column, 2);
        EXPECT_EQ(p.startRow, 4);
        rows.push_back(p.targetRow);
    }
    // Row 3 twice: brick beside, and a bar beside one row higher; the bar's own row gives nothing;
    // row 0: the cell above the top.
    EXPECT_EQ(rows, (std::vector<int>{3, 3, 0}));
}

TEST(RoutePlanning, DownPointAtTheTargetRowIsKeptTwiceInTheFallbackMode) {
    LoadMap({
        "......",
        "......",
        "##.###",
        "..H-..",
        "..H#..",
        "######",
    });
    RoutePlanner planner;
    planner.CollectRoutePoints(QueryAt(3, 1, 0, 3), 2, kRouteDown, 2);
    std::vector<int> rows;
    for (const RoutePoint& p : planner.downRoutePoints) rows.push_back(p.targetRow);
    // Row 3, the target's row: a ladder with brick below beside and a bar beside, each found by the
    // fallback test and again by the target-row test. Row 4: floor below beside; then the landing.
    EXPECT_EQ(rows, (std::vector<int>{3, 3, 3, 3, 4, 4}));
}

TEST(RoutePlanning, ModeOneDropWithoutFittingPointKeepsTheMonsterColumn) {
    LoadMap(kTwoDrops);
    RoutePlanner planner;
    int direction = 0;
    // Both drops pass row 2, so nothing is collected in mode 1.
    EXPECT_FALSE(planner.PlanDown(QueryAt(4, 1, 0, 2), 1, &direction));
    EXPECT_EQ(direction, -1);
}

}  // namespace
