// Monster corpses: the throw, the clamp at the level's top, the sideways damping, the end.
#include "game/actors/monster_corpse.h"

#include "engine/core/timer.h"
#include "game/monsters/monster_config.h"
#include "game/world/game_globals.h"

#include <gtest/gtest.h>

namespace {

// StepTime of 1.0 makes one Update one time unit, so the expected numbers are plain sums of speed
// and gravity.
class MonsterCorpseTest : public ::testing::Test {
protected:
    void SetUp() override {
        monstertest::SetMonsterConfig();
        monstertest::SetStonemanConfig();
        StepTime = 1.0;
        CameraY = 0.0;
    }
};

TEST_F(MonsterCorpseTest, ThrownAboveTheTopDropsFromIt) {
    MonsterCorpse corpse(100.0, 10.0, 3.0, -6.0, 1);
    corpse.Update();  // vy -5.75: y 4.25
    EXPECT_DOUBLE_EQ(corpse.y, 4.25);
    // 4.25 less 5.5 would be -1.25, so the clamp sets y to 0 and replaces the upward speed with
    // 1.0.
    corpse.Update();  // vy -5.5: y below 0
    EXPECT_EQ(corpse.y, 0.0);
    EXPECT_EQ(corpse.vy, 1.0);
    // Gravity is added before the move: 1.0 + 0.25 gives 1.25, and y goes from 0 to that same
    // 1.25.
    corpse.Update();
    EXPECT_DOUBLE_EQ(corpse.vy, 1.25);
    EXPECT_DOUBLE_EQ(corpse.y, 1.25);
}

TEST_F(MonsterCorpseTest, SidewaysSpeedDampsToZeroAndStays) {
    for (double start : {4.0, -4.0}) {
        MonsterCorpse corpse(100.0, 100.0, start, -4.0, 2);
        corpse.dampingRate = 0.01;
        int steps = 0;
        // The cap turns a speed that never lands exactly on zero into a failed count instead of an
        // endless loop.
        while (corpse.vx != 0.0 && steps < 1000) {
            corpse.Update();
            ++steps;
        }
        // 4.0 less 0.01 taken 400 times leaves about 4e-14 in doubles, so the 401st step ends it.
        EXPECT_EQ(steps, 401) << start;
        for (int i = 0; i < 50; ++i) corpse.Update();
        EXPECT_EQ(corpse.vx, 0.0) << start;
    }
}

TEST_F(MonsterCorpseTest, FinishesSixHundredPixelsBelowTheView) {
    CameraY = 200.0;
    MonsterCorpse corpse(100.0, 700.0, 0.0, 0.0, 3);
    corpse.fallLimit = 1.0;
    // With limit and gravity both 1, the speed is 1 from the first step on, so y is 700 + n after
    // n steps. Step 100 gives exactly 600 below the view, which does not finish it yet.
    corpse.gravity = 1.0;
    int steps = 0;
    while (!corpse.finished && steps < 1000) {
        corpse.Update();
        ++steps;
    }
    EXPECT_EQ(steps, 101);  // y 801 at the 101st step: 601 below the view's top
    EXPECT_GT(corpse.y - CameraY, 600.0);
}

TEST_F(MonsterCorpseTest, PausedStepMovesNothingButTheDamping) {
    StepTime = 0.0;
    MonsterCorpse corpse(100.0, 300.0, 3.0, -5.0, 1);
    corpse.Update();
    EXPECT_EQ(corpse.posx, 100.0);
    EXPECT_EQ(corpse.y, 300.0);
    EXPECT_EQ(corpse.vx, 3.0);
    EXPECT_EQ(corpse.vy, -5.0);
}

TEST_F(MonsterCorpseTest, TakesTheDeathAnimationOfItsKind) {
    // Unequal frame counts tell the two descriptors apart: kinds 2 and 3 share the stone
    // monster's, and the unknown kind 7 ends with no frames. SetUp restores the usual numbers for
    // the next test.
    MonsterConfig.Death.anim.NumFrames = 11;
    StonemanConfig.Death.anim.NumFrames = 4;
    EXPECT_EQ(MonsterCorpse(0, 0, 0, 0, 1).animation.NumFrames, 11);
    EXPECT_EQ(MonsterCorpse(0, 0, 0, 0, 2).animation.NumFrames, 4);
    EXPECT_EQ(MonsterCorpse(0, 0, 0, 0, 3).animation.NumFrames, 4);
    EXPECT_EQ(MonsterCorpse(0, 0, 0, 0, 7).animation.NumFrames, 0);
}

}  // namespace
