// A refilling hole crushes what stands in it once its depth falls below 15: the hero (with his
// tombstone and a life) and climbing monsters, never stone monsters or one jumping out.
#include "game/hero/play_fixture.h"

#include "engine/core/timer.h"
#include "game/actors/climbing_monster.h"
#include "game/actors/rip.h"
#include "game/actors/stoneman.h"
#include "game/holes/hole.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "game/world/respawn_lists.h"
#include "game/world/tile_grids.h"

namespace {

using namespace playtest;

class HoleCrush : public PlayFixture {
protected:
    // A refilling hole at (3, 2), 17 deep: 15.5 after one whole step, below 15 after two.
    Hole& RefillingHole() {
        PlayScene.DigHole(3, 2, 100000.0, 0, false);
        Hole& h = HoleList.back();
        h.depth = 17.0;
        h.edgeDepth = 17.0;
        LevelGrid[GridIndex(3, 2)] = tile::HoleClosing;
        return h;
    }
    void HoleStep() {
        StepTime = 1.0;
        PlayScene.UpdateHoles();
    }
};

TEST_F(HoleCrush, TheHeroInTheHoleDiesWithATombstoneAndALifeLess) {
    Build({"", "...P.", "#####", "#####"});
    SkipAppear();
    RefillingHole();
    // He stands inside the hole's cell.
    hero().SetPosition(140, 120);
    Lives = 3;
    HoleStep();
    EXPECT_EQ(hero().finished, 0);
    HoleStep();
    EXPECT_EQ(hero().finished, 1);
    EXPECT_EQ(Lives, 2);
    ASSERT_EQ(PlayScene.RipList().size(), 1u);
    const Rip* rip = static_cast<const Rip*>(PlayScene.RipList()[0]);
    EXPECT_DOUBLE_EQ(rip->posx, 140);
    EXPECT_EQ(rip->floorY, 2 * 40 - 16);
    // Later steps of the refill change nothing more.
    for (int i = 0; i < 20; ++i) HoleStep();
    EXPECT_EQ(Lives, 2);
    EXPECT_EQ(PlayScene.RipList().size(), 1u);
    // No flying parts: the tombstone's end asks for the restart.
    Steps(300);
    EXPECT_EQ(PlayScene.HeroDeathParts[0], nullptr);
    EXPECT_EQ(RestartState, 1);
    EXPECT_EQ(GameOver, 0);
}

TEST_F(HoleCrush, ACrushWithNoLifeLeftRestartsOnceMore) {
    Build({"", "...P.", "#####", "#####"});
    SkipAppear();
    RefillingHole();
    hero().SetPosition(140, 120);
    Lives = 0;
    Steps(300);
    EXPECT_EQ(hero().finished, 1);
    EXPECT_EQ(Lives, 0);
    EXPECT_EQ(RestartState, 1);
    EXPECT_EQ(GameOver, 0);
}

TEST_F(HoleCrush, TheHeroFallsIntoHisHoleAndIsCrushedWhenItRefills) {
    // He digs to his left, steps into the hole and waits there.
    Build({"", "..P..", "=###=", "====="});
    SkipAppear();
    Hold(kKeyDigLeft, 1);
    Steps(60);
    ASSERT_EQ(HoleList.size(), 1u);
    ASSERT_EQ(HoleList[0].depth, 40.0);
    Hold(kKeyLeft, 20);
    Steps(20);
    ASSERT_EQ(GameObject::BodyRowOf(hero().posy_ground), 2);
    ASSERT_EQ(GameObject::ColumnOf(hero().posx), 1);
    const int lives = Lives;
    for (int i = 0; i < 600 && !hero().finished; ++i) Step();
    EXPECT_EQ(hero().finished, 1);
    EXPECT_EQ(Lives, lives - 1);
    EXPECT_EQ(PlayScene.RipList().size(), 1u);
    EXPECT_LT(HoleList[0].depth, 15.0);
}

TEST_F(HoleCrush, ClimbingMonstersAreCrushedButNotWhileJumpingOut) {
    Build({"", "", "#####", "#####"});
    RespawnLists[0].push_back({0, 0, 0, 150.0});
    RefillingHole();
    auto* inHole = new Monster(3, 2, 0);
    auto* jumping = new Monster(3, 2, 0);
    jumping->climbingOut = 1;
    auto* beside = new Monster(4, 2, 0);
    auto* stone = new Stoneman(3, 2, 142, 2);
    for (GameObject* m : {static_cast<GameObject*>(inHole), static_cast<GameObject*>(jumping),
                          static_cast<GameObject*>(beside), static_cast<GameObject*>(stone)})
        PlayScene.MonsterList().push_back(m);
    HoleStep();
    HoleStep();
    EXPECT_EQ(inHole->finished, 1);
    EXPECT_EQ(jumping->finished, 0);
    EXPECT_EQ(beside->finished, 0);
    EXPECT_EQ(stone->finished, 0);
    // The crushed one waits to come back at its group's point.
    EXPECT_EQ(RespawnLists[0][0].pending, 1);
    // Once finished it is not crushed (or queued) again.
    HoleStep();
    EXPECT_EQ(RespawnLists[0][0].pending, 1);
}

}  // namespace
