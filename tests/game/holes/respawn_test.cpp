// Dead climbing monsters coming back: at a respawn point of their group, one every 150 time units
// per point, or at a random free cell when the group has none.
#include "game/hero/play_fixture.h"

#include "engine/core/timer.h"
#include "game/actors/climbing_monster.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/respawn_lists.h"

namespace {

using namespace playtest;

// Row 5 is a 10-wide brick floor, so the cells in row 4 and above that the tests name as respawn
// places are empty.
class Respawns : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Build({"", "", "", "", "", "##########"});
    }
    // Built at column 0, row 0, so a monster later counted at another cell must have been put
    // there by the respawn.
    Monster Dead(int group) {
        Monster m(0, 0, group);
        return m;
    }
    int MonstersAt(int column, int row) {
        int n = 0;
        for (const GameObject* m : PlayScene.MonsterList())
            if (m->column == column && m->row == row) ++n;
        return n;
    }
    // A step time of 1 makes n steps equal n time units, so the 150-unit wait can be counted in
    // calls.
    void RespawnSteps(int n) {
        StepTime = 1.0;
        for (int i = 0; i < n; ++i) PlayScene.UpdateRespawns();
    }
};

TEST_F(Respawns, TwoPendingAtOnePointComeBack150Apart) {
    // The fields are column, row, pending count and countdown: nobody waiting at (6, 4) yet, with
    // 150 to go.
    RespawnLists[2].push_back({6, 4, 0, 150.0});
    PlayScene.QueueRespawn(Dead(2));
    PlayScene.QueueRespawn(Dead(2));
    EXPECT_EQ(RespawnLists[2][0].pending, 2);
    // After 149 steps the countdown stands at 1. The next step takes it to 0, releases one of the
    // two waiting monsters and starts a fresh 150 for the other.
    RespawnSteps(149);
    EXPECT_TRUE(PlayScene.MonsterList().empty());
    RespawnSteps(1);
    ASSERT_EQ(PlayScene.MonsterList().size(), 1u);
    EXPECT_EQ(MonstersAt(6, 4), 1);
    EXPECT_EQ(PlayScene.MonsterList()[0]->group, 2);
    RespawnSteps(149);
    EXPECT_EQ(PlayScene.MonsterList().size(), 1u);
    RespawnSteps(1);
    EXPECT_EQ(MonstersAt(6, 4), 2);
    // Nothing pending: the countdown stands still.
    RespawnSteps(500);
    EXPECT_EQ(PlayScene.MonsterList().size(), 2u);
    EXPECT_DOUBLE_EQ(RespawnLists[2][0].timer, 150.0);
}

TEST_F(Respawns, AGroupWithTwoPointsUsesBothOverManyDeaths) {
    RespawnLists[0].push_back({1, 1, 0, 150.0});
    RespawnLists[0].push_back({8, 1, 0, 150.0});
    // Which point gets a given death is not fixed, so the test asks that the two counts add up to
    // 40 and that neither is 0.
    for (int i = 0; i < 40; ++i) PlayScene.QueueRespawn(Dead(0));
    EXPECT_EQ(RespawnLists[0][0].pending + RespawnLists[0][1].pending, 40);
    EXPECT_GT(RespawnLists[0][0].pending, 0);
    EXPECT_GT(RespawnLists[0][1].pending, 0);
}

TEST_F(Respawns, WithoutAPointTheMonsterComesBackAtAFreeCellInItsOwnGroup) {
    // Both monsters may land on the same cell, so the check below accepts either column for each.
    FreeCells = {{2, 3}, {5, 3}};
    PlayScene.QueueRespawn(Dead(7));
    PlayScene.QueueRespawn(Dead(4));
    ASSERT_EQ(PendingRespawns.size(), 2u);
    RespawnSteps(150);
    EXPECT_TRUE(PendingRespawns.empty());
    ASSERT_EQ(PlayScene.MonsterList().size(), 2u);
    // Each keeps the group it was queued with, whatever its place in the queue.
    EXPECT_EQ(PlayScene.MonsterList()[0]->group, 7);
    EXPECT_EQ(PlayScene.MonsterList()[1]->group, 4);
    for (const GameObject* m : PlayScene.MonsterList())
        EXPECT_TRUE((m->column == 2 || m->column == 5) && m->row == 3);
}

TEST_F(Respawns, WithNowhereToComeBackTheMonsterStaysGone) {
    // With neither a point for group 3 nor a free cell, the monster is dropped when it is queued.
    // The 300 steps, twice the usual wait, show that nothing appears later.
    FreeCells.clear();
    PlayScene.QueueRespawn(Dead(3));
    EXPECT_TRUE(PendingRespawns.empty());
    RespawnSteps(300);
    EXPECT_TRUE(PlayScene.MonsterList().empty());
}

}  // namespace
