// Climbing monsters in a whole scene: crushed by a refilling hole and brought back at their
// respawn point, and the head count of the living and the waiting kept throughout.
#include "engine/core/timer.h"
#include "game/actors/climbing_monster.h"
#include "game/hero/play_fixture.h"
#include "game/holes/hole.h"
#include "game/monsters/monster_config.h"
#include "game/objects/bomb.h"
#include "game/world/game_globals.h"
#include "game/world/respawn_lists.h"

#include <gtest/gtest.h>

namespace {

class MonsterSceneTest : public playtest::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        monstertest::SetMonsterConfig();
        Score = 0;
    }

    // Living climbing monsters plus every one waiting to come back.
    static int HeadCount() {
        int count = 0;
        for (const GameObject* m : PlayScene.MonsterList())
            if (m->actorType == 1 && !m->finished) ++count;
        for (const auto& points : RespawnLists)
            for (const RespawnPoint& p : points) count += p.pending;
        return count + static_cast<int>(PendingRespawns.size());
    }

    static Monster* OnlyMonster() {
        if (PlayScene.MonsterList().size() != 1) return nullptr;
        return static_cast<Monster*>(PlayScene.MonsterList()[0]);
    }
};

TEST_F(MonsterSceneTest, CrushedInARefillingHoleItComesBackAtItsRespawnPoint) {
    Build({
        "..........",
        ".M...R..P.",
        "##########",
        "==========",
    });
    SkipAppear();
    HeroWaiting = 0;  // as after the player's first key
    PlayScene.DigHole(3, 2, 100000.0, 470, false);
    Monster* m = OnlyMonster();
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 200 && !m->trapped; ++i) {
        Step();
        ASSERT_EQ(HeadCount(), 1);
    }
    ASSERT_TRUE(m->trapped);
    EXPECT_EQ(Score, 5);
    // The hole refills long before the 300 units are up.
    HoleList[0].openTimer = 1.0;
    int steps = 0;
    while (!m->finished && steps < 100) {
        Step();
        ++steps;
        ASSERT_EQ(HeadCount(), 1);
    }
    ASSERT_TRUE(m->finished);
    EXPECT_EQ(RespawnLists[0][0].pending, 1);
    EXPECT_LT(HoleList.empty() ? 0.0 : HoleList[0].depth, 15.0);

    // It shrinks away (15 points when it goes), and 150 units after the crush a new one appears
    // at the respawn point, of the same group.
    int sinceCrush = 0;
    while (PlayScene.MonsterList().size() != 1 || PlayScene.MonsterList()[0]->finished) {
        Step();
        ++sinceCrush;
        ASSERT_EQ(HeadCount(), 1);
        ASSERT_LT(sinceCrush, 400);
    }
    // The respawn pass follows the hole pass, so the crush step already counts one unit of 150.
    EXPECT_EQ(sinceCrush, 149);
    EXPECT_EQ(Score, 5 + 15);
    Monster* back = OnlyMonster();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->group, 0);
    EXPECT_EQ(back->column, 5);
    EXPECT_DOUBLE_EQ(back->posy_ground, 80.0);
    EXPECT_TRUE(back->appearing);
    EXPECT_EQ(back->direction, -1);
    EXPECT_EQ(RespawnLists[0][0].pending, 0);
}

TEST_F(MonsterSceneTest, BlastedMonstersAreQueuedOnceAndComeBack) {
    Build({
        "..........",
        ".M......P.",
        "##########",
        "==========",
    });
    SkipAppear();
    HeroWaiting = 0;
    FreeCells = {{4, 1}};
    HeroConfig.MonsterDeath = {10.0, 0.25};
    Monster* m = OnlyMonster();
    ASSERT_NE(m, nullptr);
    // Two running blasts on the monster's cell in the same step.
    for (int k = 0; k < 2; ++k) {
        auto* bomb = new Bomb(m->column, 1);
        bomb->exploded = 1;
        bomb->explosionRunning = 1;
        PlayScene.BombList().push_back(bomb);
    }
    const int before = Score;
    PlayScene.UpdateMonsters();
    EXPECT_EQ(Score - before, 65);
    ASSERT_EQ(PendingRespawns.size(), 1u);  // no respawn point: a free cell, once
    EXPECT_EQ(PendingRespawns[0].group, 0);
    EXPECT_EQ(HeadCount(), 1);
    for (GameObject* b : PlayScene.BombList()) static_cast<Bomb*>(b)->explosionRunning = 0;
    PendingRespawns[0].timer = 1.0;
    PlayScene.UpdateRespawns();
    ASSERT_EQ(PlayScene.MonsterList().size(), 1u);
    EXPECT_EQ(PlayScene.MonsterList()[0]->column, 4);
    EXPECT_EQ(HeadCount(), 1);
}

}  // namespace
