// The hero's death: monster contact, bomb blasts and the Restart request; lives, the flying parts,
// the restart or the end of the game; the trap that restarts without a life lost.
#include "game/hero/play_fixture.h"

#include "game/actors/climbing_monster.h"
#include "game/objects/bomb.h"
#include "game/world/game_globals.h"

namespace {

using namespace playtest;

class HeroDeathPass : public PlayFixture {
protected:
    void Ready() {
        Build({"..........", ".....P....", "=========="});
        SkipAppear();
    }
    // A climbing monster whose box is placed around the hero's point (x 220, sprite top 60).
    Monster* MonsterWithBox(int left, int top, int right, int bottom) {
        auto* m = new Monster(5, 1, 0);
        m->appearing = 0;
        m->boxLeft = left;
        m->boxTop = top;
        m->boxRight = right;
        m->boxBottom = bottom;
        PlayScene.MonsterList().push_back(m);
        return m;
    }
    // Steps until the death has run its course, at most `limit` steps.
    void RunDeath(int limit = 2000) {
        for (int i = 0; i < limit && RestartState == 0 && !GameOver; ++i) Step();
    }
};

TEST_F(HeroDeathPass, AMonsterKillsOnlyWithTheHerosPointStrictlyInsideItsBox) {
    struct Case {
        int left, top, right, bottom;
        bool kills;
    };
    const Case cases[] = {
        {210, 50, 230, 70, true},  {219, 59, 221, 61, true},
        {220, 50, 230, 70, false},  // the point on the left edge
        {210, 50, 220, 70, false},  // on the right edge
        {210, 60, 230, 70, false},  // on the top edge
        {210, 50, 230, 60, false},  // on the bottom edge
        {230, 50, 250, 70, false},
    };
    for (const Case& c : cases) {
        Ready();
        ASSERT_DOUBLE_EQ(hero().posx, 220);
        ASSERT_DOUBLE_EQ(hero().y, 60);
        MonsterWithBox(c.left, c.top, c.right, c.bottom);
        PlayScene.CheckHeroDeath();
        EXPECT_EQ(hero().finished, c.kills ? 1 : 0) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    }
}

TEST_F(HeroDeathPass, NoContactDeathWhenEitherSideIsExempt) {
    struct Case {
        const char* name;
        void (*apply)(Hero&, Monster&);
    };
    const Case cases[] = {
        {"monster appearing", [](Hero&, Monster& m) { m.appearing = 1; }},
        {"monster caught", [](Hero&, Monster& m) { m.caught = 1; }},
        {"hero exiting", [](Hero& h, Monster&) { h.exiting = 1; }},
        {"hero teleporting", [](Hero& h, Monster&) { h.InTeleport = 1; }},
        {"hero caught", [](Hero& h, Monster&) { h.caught = 1; }},
        {"hero appearing", [](Hero& h, Monster&) { h.appearing = 1; }},
        {"invulnerable", [](Hero&, Monster&) { Invulnerable = 1; }},
    };
    for (const Case& c : cases) {
        Ready();
        Monster* m = MonsterWithBox(200, 40, 240, 80);
        c.apply(hero(), *m);
        PlayScene.CheckHeroDeath();
        EXPECT_EQ(hero().finished, 0) << c.name;
        Invulnerable = 0;
    }
}

TEST_F(HeroDeathPass, ABlastKillsWithinTheThirteenCellDiamond) {
    for (int dc = -3; dc <= 3; ++dc) {
        for (int dr = -3; dr <= 3; ++dr) {
            Ready();
            Invulnerable = 1;  // no protection against a blast
            auto* bomb = new Bomb(5 + dc, 1 + dr);
            bomb->column = 5 + dc;
            bomb->row = 1 + dr;
            bomb->exploded = 1;
            bomb->explosionRunning = 1;
            PlayScene.BombList().push_back(bomb);
            PlayScene.CheckHeroDeath();
            EXPECT_EQ(hero().finished, std::abs(dc) + std::abs(dr) <= 2 ? 1 : 0) << dc << "," << dr;
            EXPECT_EQ(hero().fade, hero().finished ? 0.0 : 1.0);
        }
    }
}

TEST_F(HeroDeathPass, ABlastNeedsARunningExplosionAndSparesAnExitingHero) {
    // Variant 0: the fuse still burns; 1: the hero walks out of the level; 2: neither.
    for (int variant = 0; variant < 3; ++variant) {
        Ready();
        auto* bomb = new Bomb(5, 1);
        bomb->column = 5;
        bomb->row = 1;
        bomb->exploded = variant != 0;
        bomb->explosionRunning = 1;
        if (variant == 1) hero().exiting = 1;
        PlayScene.BombList().push_back(bomb);
        PlayScene.CheckHeroDeath();
        EXPECT_EQ(hero().finished, variant == 2 ? 1 : 0) << variant;
    }
}

TEST_F(HeroDeathPass, RestartRequestCostsALifeAndRestartsTheLevel) {
    Ready();
    Lives = 3;
    RestartRequest = 1;
    Step();
    EXPECT_EQ(hero().finished, 1);
    EXPECT_EQ(RestartRequest, 0);
    EXPECT_EQ(Lives, 2);
    ASSERT_NE(PlayScene.HeroDeathParts[0], nullptr);
    ASSERT_NE(PlayScene.HeroDeathParts[1], nullptr);
    for (HeroDeath* part : PlayScene.HeroDeathParts) {
        // Thrown up at 4 to 6 and aside at 2 to 4 pixels per time unit.
        EXPECT_GE(-part->vy, 4.0 - 0.5);
        EXPECT_LE(std::abs(part->vx), 4.0);
        EXPECT_GE(std::abs(part->vx), 2.0 - 0.02);
    }
    RunDeath();
    EXPECT_EQ(RestartState, 1);
    EXPECT_EQ(GameOver, 0);
    EXPECT_EQ(Lives, 2);
    EXPECT_EQ(PlayScene.HeroDeathParts[0], nullptr);
    EXPECT_EQ(PlayScene.HeroDeathParts[1], nullptr);
}

TEST_F(HeroDeathPass, TheLastLifeEndsTheGameOnceThePartsAreBelowTheView) {
    Ready();
    Lives = 1;
    MonsterWithBox(200, 40, 240, 80);
    Step();
    EXPECT_EQ(hero().finished, 1);
    EXPECT_EQ(Lives, 0);
    EXPECT_EQ(GameOver, 0);
    RunDeath();
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(RestartState, 0);
    // The parts stay and go on falling.
    ASSERT_NE(PlayScene.HeroDeathParts[0], nullptr);
    const double y = PlayScene.HeroDeathParts[0]->y;
    Step();
    EXPECT_GT(PlayScene.HeroDeathParts[0]->y, y);
    EXPECT_EQ(Lives, 0);
}

TEST_F(HeroDeathPass, ALeftoverRestartRequestIsClearedByTheReset) {
    Ready();
    Lives = 3;
    RestartRequest = 1;
    Step();
    // Pressed again while the parts fly: the dead hero does not take it up.
    RestartRequest = 1;
    RunDeath();
    ASSERT_EQ(RestartState, 1);
    EXPECT_EQ(Lives, 2);
    PlayScene.RestartLevel();
    RestartState = 0;
    EXPECT_EQ(RestartRequest, 0);
    Steps(10);
    EXPECT_EQ(hero().finished, 0);
    EXPECT_EQ(Lives, 2);
}

TEST_F(HeroDeathPass, TheTrapTimerRestartsWithoutALifeLost) {
    Ready();
    Lives = 3;
    hero().caught = 1;
    Steps(119);
    EXPECT_EQ(RestartState, 0);
    EXPECT_DOUBLE_EQ(hero().trapTimer, 1.0);
    // The timer reaches 0 in the hero pass; the death pass of the next step asks for the restart.
    Steps(1);
    EXPECT_DOUBLE_EQ(hero().trapTimer, 0.0);
    EXPECT_EQ(RestartState, 0);
    Steps(1);
    EXPECT_EQ(RestartState, 1);
    EXPECT_EQ(Lives, 3);
    EXPECT_EQ(hero().finished, 0);
}

TEST_F(HeroDeathPass, TheDeadHeroShrinksAndIsNotDrawnOnceGone) {
    Ready();
    hero().finished = 1;
    hero().fade = 1.0;
    PlayScene.HeroDeathParts[0] = new HeroDeath(0, 0, 0, 0, 0);
    PlayScene.HeroDeathParts[1] = new HeroDeath(0, 0, 0, 0, 1);
    Steps(10);
    EXPECT_NEAR(hero().fade, 0.5, 1e-12);
    Steps(30);
    EXPECT_DOUBLE_EQ(hero().fade, 0.0);
}

}  // namespace
