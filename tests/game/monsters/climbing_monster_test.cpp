// The climbing monster on its own: falling into holes, the time it sits there, climbing out,
// holding, gems taken and dropped, teleport pads and standing on another monster.
#include "game/actors/climbing_monster.h"

#include "engine/core/timer.h"
#include "game/holes/hole.h"
#include "game/monsters/level_map.h"
#include "game/monsters/monster_config.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using monstertest::LoadMap;

class ClimbingMonsterTest : public ::testing::Test {
protected:
    void SetUp() override {
        monstertest::SetMonsterConfig();
        StepTime = 1.0;
        FreezeAnimations = 0;
        Score = 0;
        HoleList.clear();
        HeroDead = HeroExiting = FakeHeroTargeted = HeroWaiting = 0;
        platform::SRand(1);
    }

    static void Target(int column, int row) {
        ChaseTarget.column = column;
        ChaseTarget.row = row;
        ChaseTarget.x = column * 40 + 20;
        ChaseTarget.y = row * 40 + 20;
    }

    // An open hole of full depth in the cell.
    static void OpenHole(int column, int row) {
        Hole hole;
        hole.savedTile = 1;
        hole.column = column;
        hole.row = row;
        hole.openTimer = 470.0;
        hole.depth = 40.0;
        HoleList.push_back(hole);
        LevelGrid[GridIndex(column, row)] = tile::HoleOpen;
        HoleDepthGrid[GridIndex(column, row)] = 40;
    }

    // One step as the monster pass runs it, without the other monsters: the update, then the
    // advancing draw. `marks` are cells other monsters stand in.
    static void Step(Monster& m, const std::vector<std::pair<int, int>>& marks = {}) {
        CollideList.fill(0);
        for (auto [c, r] : marks) CollideList[GridIndex(c, r)] = kMonsterMark;
        m.Update();
        FreezeAnimations = 0;
        m.Draw();
    }

    // Steps until the monster is trapped; the number of steps, or -1.
    static int StepUntilTrapped(Monster& m, int limit = 100) {
        for (int i = 1; i <= limit; ++i) {
            Step(m);
            if (m.trapped) return i;
        }
        return -1;
    }
};

// Row 1 is the walk, a hole is dug in row 2 under column 2.
const std::vector<std::string> kHoleMap = {
    "..........",
    "..........",
    "##########",
    "##########",
};

TEST_F(ClimbingMonsterTest, NewMonsterHasNoDirectionUntilItPlans) {
    LoadMap(kHoleMap);
    Monster m(2, 1, 4);
    EXPECT_EQ(m.direction, -1);
    EXPECT_EQ(m.group, 4);
    EXPECT_EQ(m.actorType, 1);
    EXPECT_DOUBLE_EQ(m.posx, 100.0);
    EXPECT_DOUBLE_EQ(m.posy_ground, 80.0);
    EXPECT_TRUE(m.appearing);
}

TEST_F(ClimbingMonsterTest, FallsIntoAnOpenHoleScoringFiveOnce) {
    LoadMap(kHoleMap);
    OpenHole(2, 2);
    Target(8, 1);
    Monster m(2, 1, 0);
    ASSERT_GT(StepUntilTrapped(m), 0);
    EXPECT_EQ(Score, 5);
    // Set to 300 when it falls in, and the first unit already runs in that step.
    EXPECT_DOUBLE_EQ(m.holeTimer, Monster::kHoleTime - 1.0);
    for (int i = 0; i < 50; ++i) Step(m);
    EXPECT_EQ(Score, 5);
    EXPECT_TRUE(m.trapped);
    EXPECT_DOUBLE_EQ(m.posy_ground, 120.0);  // on the hole's floor
    EXPECT_EQ(m.direction, 1);               // planned from the cell above: the target is to the right
}

TEST_F(ClimbingMonsterTest, SitsThreeHundredUnitsThenJumpsOutBesideTheHole) {
    LoadMap(kHoleMap);
    OpenHole(2, 2);
    Target(8, 1);
    Monster m(2, 1, 0);
    ASSERT_GT(StepUntilTrapped(m), 0);
    int inHole = 0;
    while (!m.climbingOut && inHole < 1000) {
        Step(m);
        ++inHole;
    }
    // 300 units from the step it fell in, that step's unit included.
    EXPECT_EQ(inHole, 299);
    int jumping = 0;
    while (m.trapped && jumping < 200) {
        EXPECT_DOUBLE_EQ(m.posy_ground, 120.0);  // the body stays in the hole; the offsets move
        Step(m);
        ++jumping;
    }
    // A crouch until the Jump frame passes "jump_frame" 2.0 (frames 0.2 per step, the first one
    // drawn in the step that started it), then 33 rises of 1.5 * cos 145 = 1.23 px up to -40.
    EXPECT_EQ(jumping, 10 + 33);
    EXPECT_FALSE(m.climbingOut);
    EXPECT_DOUBLE_EQ(m.climbOutY, -40.0);
    // Placed on the row above, beside the hole, where the jump's sideways offset took it (and
    // walked on by one unit in the same step).
    EXPECT_DOUBLE_EQ(m.posy_ground, 80.0);
    EXPECT_EQ(GameObject::ColumnOf(m.posx), 3);
    EXPECT_DOUBLE_EQ(m.posx, m.climbOutX - 20.0 + 3 * 40 + 1.0);
    EXPECT_GT(m.climbOutX, 20.0);
    EXPECT_LT(m.climbOutX, 40.0);
}

TEST_F(ClimbingMonsterTest, TimerStandsStillWhileTheTargetIsRightAbove) {
    LoadMap(kHoleMap);
    OpenHole(2, 2);
    Target(2, 1);
    Monster m(2, 1, 0);
    ASSERT_GT(StepUntilTrapped(m), 0);
    for (int i = 0; i < 400; ++i) Step(m);
    EXPECT_DOUBLE_EQ(m.holeTimer, Monster::kHoleTime);
    EXPECT_FALSE(m.climbingOut);
    Target(8, 1);
    for (int i = 0; i < 10; ++i) Step(m);
    EXPECT_DOUBLE_EQ(m.holeTimer, Monster::kHoleTime - 10.0);
}

TEST_F(ClimbingMonsterTest, WithoutASidewaysPlanItNeverClimbsOut) {
    LoadMap(kHoleMap);
    OpenHole(2, 2);
    Target(2, 0);  // above, with no ladder to it: no route, direction -1
    Monster m(2, 1, 0);
    ASSERT_GT(StepUntilTrapped(m), 0);
    for (int i = 0; i < 1000; ++i) Step(m);
    EXPECT_EQ(m.direction, -1);
    EXPECT_TRUE(m.trapped);
    EXPECT_FALSE(m.climbingOut);
    EXPECT_DOUBLE_EQ(m.holeTimer, 0.0);
}

struct BlockerCase {
    const char* name;
    int column, row;  // a monster standing there, or (with solid) a brick
    bool solid;
};

class ClimbOutBlocked : public ClimbingMonsterTest, public ::testing::WithParamInterface<BlockerCase> {};

TEST_P(ClimbOutBlocked, WaitsWhileTheWayUpIsTaken) {
    const BlockerCase& c = GetParam();
    LoadMap(kHoleMap);
    OpenHole(2, 2);
    Target(8, 1);
    Monster m(2, 1, 0);
    ASSERT_GT(StepUntilTrapped(m), 0);
    for (int i = 0; i < 10; ++i) Step(m);  // the plan is made before the way is blocked
    ASSERT_EQ(m.direction, 1);
    std::vector<std::pair<int, int>> marks;
    if (c.solid) LevelGrid[GridIndex(c.column, c.row)] = tile::Brick;
    else marks.push_back({c.column, c.row});
    for (int i = 0; i < 400; ++i) Step(m, marks);
    EXPECT_FALSE(m.climbingOut);
    EXPECT_DOUBLE_EQ(m.holeTimer, 0.0);
    LevelGrid[GridIndex(c.column, c.row)] = tile::Empty;
    Step(m);
    EXPECT_TRUE(m.climbingOut);
}

INSTANTIATE_TEST_SUITE_P(Cells, ClimbOutBlocked,
                         ::testing::Values(BlockerCase{"MonsterAbove", 2, 1, false},
                                           BlockerCase{"MonsterAboveLeft", 1, 1, false},
                                           BlockerCase{"MonsterAboveRight", 3, 1, false},
                                           BlockerCase{"BrickAbove", 2, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClimbingMonsterTest, ClimbsOutOnlyOfAnOpenHole) {
    LoadMap(kHoleMap);
    OpenHole(2, 2);
    Target(8, 1);
    Monster m(2, 1, 0);
    ASSERT_GT(StepUntilTrapped(m), 0);
    LevelGrid[GridIndex(2, 2)] = tile::HoleClosing;  // refilling: it waits to be crushed
    for (int i = 0; i < 400; ++i) Step(m);
    EXPECT_FALSE(m.climbingOut);
}

TEST_F(ClimbingMonsterTest, HoldsWhileTheHeroWaitsIsDeadOrLeaves) {
    LoadMap(kHoleMap);
    Target(8, 1);
    for (uint8_t* flag : {&HeroWaiting, &HeroDead, &HeroExiting}) {
        *flag = 1;
        Monster m(2, 1, 0);
        for (int i = 0; i < 30; ++i) Step(m);
        EXPECT_DOUBLE_EQ(m.posx, 100.0);
        EXPECT_TRUE(m.hold);
        *flag = 0;
        for (int i = 0; i < 30; ++i) Step(m);
        EXPECT_GT(m.posx, 100.0);
    }
}

TEST_F(ClimbingMonsterTest, WalksAtTheTargetAlongAnOpenRow) {
    LoadMap(kHoleMap);
    Target(8, 1);
    Monster m(2, 1, 0);
    for (int i = 0; i < 100; ++i) Step(m);
    EXPECT_DOUBLE_EQ(m.posx, 200.0);  // 100 units at 1.0 px per unit
    Target(0, 1);
    for (int i = 0; i < 300; ++i) Step(m);
    EXPECT_DOUBLE_EQ(m.posx, 20.0);  // stopped at the centre of column 0 by the level's edge
}

TEST_F(ClimbingMonsterTest, PlansAtCellCentresAndOtherwiseEveryThirtyUnits) {
    LoadMap(kHoleMap);
    Target(9, 1);
    Monster m(2, 1, 0);
    int turnedAt = -1;
    double furthest = 0.0;
    for (int step = 1; step <= 60 && turnedAt < 0; ++step) {
        // The target goes behind it once it has left the centre: it only notices at a plan.
        if (step == 10) Target(0, 1);
        const double before = m.posx;
        Step(m);
        furthest = std::max(furthest, m.posx);
        if (m.posx < before) turnedAt = step;
    }
    // Plans in steps 1 to 5 (x 100 to 104, within 5 px of the centre), then 30 units later.
    EXPECT_EQ(turnedAt, 35);
    EXPECT_DOUBLE_EQ(furthest, 134.0);
}

TEST_F(ClimbingMonsterTest, HoldsInADecoysCellOnlyOnceCentred) {
    LoadMap(kHoleMap);
    Target(4, 1);
    FakeHeroTargeted = 1;
    ChaseTarget.x = 4 * 40 + 30;  // the decoy stands off its cell's centre; the monster aims at it
    Monster m(2, 1, 0);
    int heldAt = -1;
    for (int i = 0; i < 100 && heldAt < 0; ++i) {
        Step(m);
        if (m.hold) heldAt = i;
    }
    ASSERT_GE(heldAt, 0);
    EXPECT_EQ(m.column, 4);
    EXPECT_LT(std::abs(m.posx - 180.0), 5.0);
}

struct DropCase {
    const char* name;
    char below;       // the cell below the one the monster enters
    bool holeBelow;   // a dug hole there
    bool monsterInHole;
    char here;        // the entered cell
    bool gemHere;
    int expectedDrops;  // out of 700 entries, rand seeded with 1
};

class GemDrop : public ClimbingMonsterTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(GemDrop, DropsIntoHolesAlwaysAndOnFloorsOneTimeInSeven) {
    const DropCase& c = GetParam();
    std::string walk = "..........", floor = "##########";
    walk[3] = c.here;
    floor[3] = c.below;
    LoadMap({"..........", walk, floor, "##########"});
    if (c.holeBelow) LevelGrid[GridIndex(3, 2)] = tile::HoleOpen;
    int drops = 0;
    for (int i = 0; i < 700; ++i) {
        Monster m(2, 1, 0);
        m.carrying = 1;
        m.carriedGem = 375;
        GemGrid.fill(0);
        if (c.gemHere) GemGrid[GridIndex(3, 1)] = 373;
        CollideList.fill(0);
        if (c.monsterInHole) CollideList[GridIndex(3, 2)] = kMonsterMark;
        m.posx = 140.0;  // just entered column 3
        m.column = 3;
        m.row = 1;
        m.TryDropGem();
        if (!m.carrying) {
            ++drops;
            EXPECT_EQ(GemGrid[GridIndex(3, 1)], 375);
        }
    }
    if (c.expectedDrops == 100) {
        EXPECT_GT(drops, 70);  // a fair one-in-seven
        EXPECT_LT(drops, 130);
    } else {
        EXPECT_EQ(drops, c.expectedDrops);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, GemDrop,
    ::testing::Values(DropCase{"AboveAHole", '#', true, false, '.', false, 700},
                      DropCase{"AboveAHoleOverAHiddenLadder", '#', true, false, '^', false, 700},
                      DropCase{"AboveAHoleWithAMonsterInIt", '#', true, true, '.', false, 0},
                      DropCase{"AboveAHoleOntoAGem", '#', true, false, '.', true, 0},
                      DropCase{"OverBrick", '#', false, false, '.', false, 100},
                      DropCase{"OverALadder", 'H', false, false, '.', false, 100},
                      DropCase{"OverAHiddenLadderOnBrick", '#', false, false, '^', false, 0},
                      DropCase{"OntoABarCell", '#', false, false, '-', false, 0},
                      DropCase{"OverNothing", '.', false, false, '.', false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClimbingMonsterTest, DropIsTriedOnlyOnEnteringACell) {
    LoadMap(kHoleMap);
    LevelGrid[GridIndex(3, 2)] = tile::HoleOpen;
    Monster m(3, 1, 0);
    m.carrying = 1;
    m.carriedGem = 374;
    m.TryDropGem();  // made in this cell: not entered
    EXPECT_TRUE(m.carrying);
}

TEST_F(ClimbingMonsterTest, PicksUpGemsOnlyRunningAlongTheGround) {
    LoadMap(kHoleMap);
    Target(8, 1);
    {
        Monster m(2, 1, 0);
        GemGrid[GridIndex(4, 1)] = 376;
        for (int i = 0; i < 60 && !m.carrying; ++i) Step(m);
        EXPECT_TRUE(m.carrying);
        EXPECT_EQ(m.column, 4);
    }
    {
        // Falling through a gem's cell takes nothing.
        LoadMap({"..........", "..........", "..........", "##########"});
        GemGrid[GridIndex(2, 1)] = 376;
        Monster m(2, 0, 0);
        m.appearing = 0;
        for (int i = 0; i < 60; ++i) Step(m);
        EXPECT_DOUBLE_EQ(m.posy_ground, 120.0);
        EXPECT_FALSE(m.carrying);
    }
}

TEST_F(ClimbingMonsterTest, StandingCentredOnAnotherMonsterItMayNotStepAside) {
    LoadMap({"..........", "..........", "..........", "##########"});
    Target(8, 1);
    Monster m(2, 1, 0);
    // Another monster stands in the cell below: it carries this one.
    for (int i = 0; i < 20; ++i) Step(m, {{2, 2}});
    EXPECT_DOUBLE_EQ(m.posx, 100.0);
    EXPECT_DOUBLE_EQ(m.posy_ground, 80.0);
}

TEST_F(ClimbingMonsterTest, LetsGoOfABarOnlyWhenNoMonsterStandsBelow) {
    LoadMap({
        "......",
        "..-...",
        "......",
        "......",
        "######",
    });
    Target(2, 3);
    for (bool below : {true, false}) {
        Monster m(2, 1, 0);
        for (int i = 0; i < 60; ++i) Step(m, below ? std::vector<std::pair<int, int>>{{2, 2}} : std::vector<std::pair<int, int>>{});
        // Held on the bar, it keeps wanting down; free, it has dropped to the target's row.
        if (below) EXPECT_EQ(m.direction, 3);
        EXPECT_DOUBLE_EQ(m.posy_ground, below ? 80.0 : 160.0) << below;
    }
}

TEST_F(ClimbingMonsterTest, TeleportSkipsAnOccupiedExitPad) {
    std::vector<std::string> map = {
        "..........",
        "..........",
        "##########",
        "..........",
        "##########",
    };
    LoadMap(map);
    LevelGrid[GridIndex(4, 1)] = 12;      // entrance
    LevelGrid[GridIndex(1, 3)] = 12 + 15;  // first exit pad, row by row
    LevelGrid[GridIndex(7, 3)] = 12 + 15;
    Target(8, 1);
    Monster m(4, 1, 0);
    m.appearing = 0;
    Step(m);
    ASSERT_TRUE(m.InTeleport);
    int steps = 0;
    while (m.teleportAnim.Frame != m.teleportAnim.NumFrames && steps < 100) {
        Step(m, {{1, 3}});
        ++steps;
    }
    Step(m, {{1, 3}});
    EXPECT_EQ(m.column, 7);  // the free pad
    EXPECT_DOUBLE_EQ(m.posy_ground, 160.0);

    // With every pad taken it waits on the entrance, vanished.
    Monster w(4, 1, 0);
    w.appearing = 0;
    Step(w);
    for (int i = 0; i < 100; ++i) Step(w, {{1, 3}, {7, 3}});
    EXPECT_TRUE(w.InTeleport);
    EXPECT_EQ(w.column, 4);
}

}  // namespace
