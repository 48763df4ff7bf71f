// The item pass (taking items and the key), the trap pass (catching monsters and the hero), the
// bomb pass (the blast and its diamond of holes) and the fake-hero pass.
#include "play_fixture.h"

#include "game/holes/hole.h"
#include "game/objects/bomb.h"
#include "game/objects/exit.h"
#include "game/objects/fake_hero.h"
#include "game/objects/item.h"
#include "game/objects/trap.h"
#include "game/world/game_globals.h"

#include <cstdlib>

namespace {

using ItemPass = PlayFixture;

// A monster as the passes see it: its kind, cell, footing and flags.
GameObject* AddMonster(GameScene& scene, int type, double x, int row) {
    // The fields are filled in by hand because the passes read them directly and no monster update
    // runs here. Row 6 gives ground 280 and y 260, the middle of the cell.
    auto* monster = new GameObject;
    monster->actorType = type;
    monster->posx = x;
    monster->posy_ground = (row + 1) * 40;
    monster->height = 20;
    monster->y = monster->posy_ground - 20;
    monster->column = GameObject::ColumnOf(x);
    monster->row = row;
    monster->OnGround = 1;
    // The scene's list takes the pointer; tests that reuse the list delete the monsters before
    // clearing it.
    scene.MonsterList().push_back(monster);
    return monster;
}

// Skips the trap's arrival. A trap straight from its constructor would need several passes before
// it could catch the hero.
Trap* AddArmedTrap(GameScene& scene, int column, int row) {
    auto* trap = new Trap(column, row);
    trap->appearing = 0;
    // Below 0 means the delay has run out; with a positive value the trap still catches monsters
    // but not the hero.
    trap->armingCountdown = -1.0;
    // The frame is set to the number of frames, one past the last, so the animation counts as
    // finished.
    trap->appearAnim.Frame = trap->appearAnim.NumFrames;
    scene.TrapList().push_back(trap);
    return trap;
}

// The hand holds one of 269, 271 and 272, and a full hand leaves the next item lying. The key,
// 268, follows other rules: it is taken when no gem is left, even with a full hand, and HeldItem
// does not change.
TEST_F(ItemPass, HeroTakesOneItemAtATimeAndTheShownKeyAlways) {
    struct Case {
        int held;
        int item;
        int gemsLeft;
        bool taken;
        int heldAfter;
    };
    for (Case c : {Case{0, 269, 1, true, 269}, Case{0, 271, 1, true, 271}, Case{0, 272, 1, true, 272},
                   Case{271, 269, 1, false, 271}, Case{271, 268, 0, true, 271}, Case{0, 268, 0, true, 0},
                   Case{0, 268, 2, false, 0}}) {
        for (GameObject* g : scene->ItemList()) delete g;
        scene->ItemList().clear();
        SetTile(6, 4, static_cast<TileCode>(c.item));
        LevelGrid[GridIndex(6, 4)] = 0;
        HeldItem = c.held;
        GemsLeft = c.gemsLeft;
        auto* item = new Item(6, 4, c.item);
        scene->ItemList().push_back(item);
        PlaceHero(6, 4);
        scene->UpdateItems();
        EXPECT_EQ(item->finished, c.taken ? 1 : 0) << "held " << c.held << " item " << c.item;
        EXPECT_EQ(HeldItem, c.heldAfter) << "held " << c.held << " item " << c.item;
        if (c.taken) {
            // Taking clears the cell in both the static grid and the map grid, so the item is gone
            // from the map at once, before it has shrunk.
            EXPECT_EQ(StaticTileGrid[GridIndex(6, 4)], 0);
            EXPECT_EQ(MapTileGrid[GridIndex(6, 4)], 0);
        } else if (c.item != 268) {
            EXPECT_EQ(MapTileGrid[GridIndex(6, 4)], c.item) << "an item left lying keeps its map cell";
        }
    }
}

TEST_F(ItemPass, TakenItemIsRemovedOnceShrunkAndNotTakenTwice) {
    auto* item = new Item(2, 2, 271);
    scene->ItemList().push_back(item);
    PlaceHero(2, 2);
    scene->UpdateItems();
    // An empty hand removes the other reason for refusing the item, so a second taking would show
    // up as 271.
    HeldItem = 0;
    scene->UpdateItems();
    EXPECT_EQ(HeldItem, 0) << "a shrinking item is not taken again";
    for (int i = 0; i < 20; ++i) scene->UpdateItems();
    EXPECT_TRUE(scene->ItemList().empty());
}

// The two exits differ in their code alone, which makes the plain exit the control for the
// trigger.
TEST_F(ItemPass, KeyTakenWithNoGemLeftOpensOnlyTheKeyExitsAndShowsAHint) {
    LoadTestFont(u"OPEN");
    // Every hint is the same four-letter word, so the expected letter count does not depend on the
    // one chosen.
    for (auto& hint : ExitHints) SetHint(hint, u"OPEN");
    auto* keyExit = new Exit(100, 100, tile::KeyExit);
    auto* gemExit = new Exit(300, 100, tile::Exit);
    scene->ExitList().push_back(keyExit);
    scene->ExitList().push_back(gemExit);
    // The key can be taken only once the gem count is 0.
    GemsLeft = 0;
    scene->ItemList().push_back(new Item(8, 8, 268));
    PlaceHero(8, 8);
    scene->UpdateItems();
    EXPECT_EQ(keyExit->trigger, 1);
    EXPECT_EQ(gemExit->trigger, 0);
    EXPECT_EQ(scene->MessageLetterList().size(), 4u);
}

// The first row is a catch and the later ones change one thing at a time. The trap's centre is x
// 420: a monster 4.5 away is caught and one 5 away is not. A ladder, a bar, no footing, still
// appearing or type 2 each prevent the catch.
TEST_F(ItemPass, TrapCatchesAClimbingMonsterStandingNearTheCellCentre) {
    struct Case {
        double dx;
        int onLadder;
        int onBar;
        int onGround;
        int appearing;
        int type;
        bool caught;
    };
    for (Case c : {Case{0, 0, 0, 1, 0, 1, true}, Case{4.5, 0, 0, 1, 0, 1, true}, Case{-5, 0, 0, 1, 0, 1, false},
                   Case{0, 1, 0, 1, 0, 1, false}, Case{0, 0, 1, 1, 0, 1, false}, Case{0, 0, 0, 0, 0, 1, false},
                   Case{0, 0, 0, 1, 1, 1, false}, Case{0, 0, 0, 1, 0, 2, false}}) {
        for (GameObject* g : scene->TrapList()) delete g;
        scene->TrapList().clear();
        for (GameObject* g : scene->MonsterList()) delete g;
        scene->MonsterList().clear();
        Score = 0;
        Trap* trap = AddArmedTrap(*scene, 10, 6);
        GameObject* monster = AddMonster(*scene, c.type, 420 + c.dx, 6);
        monster->OnLadder = c.onLadder;
        monster->OnHBar = c.onBar;
        monster->OnGround = c.onGround;
        monster->appearing = c.appearing;
        scene->UpdateTraps();
        EXPECT_EQ(monster->caught, c.caught ? 1 : 0) << "dx " << c.dx << " type " << c.type;
        EXPECT_EQ(trap->caught, c.caught ? 1 : 0);
        // A caught monster pays 50, and a miss pays nothing.
        EXPECT_EQ(Score, c.caught ? 50 : 0);
    }
}

// One pass looks at every monster: the first is a new catch, the second is in the cell but caught
// already, and the third stands one row lower. Only the first pays, so the score is 50 and not
// 100.
TEST_F(ItemPass, TrapCatchesEveryMonsterInItsCellInOneStepAndPaysOnlyForNewCatches) {
    AddArmedTrap(*scene, 10, 6);
    GameObject* first = AddMonster(*scene, 1, 420, 6);
    GameObject* second = AddMonster(*scene, 1, 421, 6);
    second->caught = 1;
    AddMonster(*scene, 1, 420, 7);
    scene->UpdateTraps();
    EXPECT_EQ(first->caught, 1);
    EXPECT_EQ(Score, 50);
    EXPECT_EQ(scene->MonsterList()[2]->caught, 0);
}

// The carried gem counts as collected, which makes it the last one: 50 for the catch plus 100 * 4
// for the level. The gem's own score, 160 for code 375, is not paid.
TEST_F(ItemPass, CaughtMonsterCarryingTheLastGemCountsItAsCollected) {
    LevelIndex = 4;
    GemsLeft = 1;
    AddArmedTrap(*scene, 10, 6);
    GameObject* monster = AddMonster(*scene, 1, 420, 6);
    monster->carrying = 1;
    monster->carriedGem = 375;
    scene->UpdateTraps();
    EXPECT_EQ(GemsLeft, 0);
    EXPECT_EQ(monster->carrying, 0);
    EXPECT_EQ(monster->carriedGem, 0);
    EXPECT_EQ(Score, 50 + 400);
    EXPECT_TRUE(scene->MessageLetterList().empty()) << "no hint for a gem the hero did not take";
}

// The trap is built without the helper so that it goes through its whole arrival.
TEST_F(ItemPass, OnlyAnArmedTrapCatchesTheHero) {
    auto* trap = new Trap(3, 3);
    scene->TrapList().push_back(trap);
    PlaceHero(3, 3);
    int caughtAt = 0;
    // The loop ends at the first catch, so caughtAt is the exact step, and 0 would mean that no
    // catch came within 20 steps.
    for (int step = 1; step <= 20 && !caughtAt; ++step) {
        scene->UpdateTraps();
        if (hero->caught) caughtAt = step;
    }
    // The appear animation ends in step 4 and the delay of 5 arms it in step 9.
    EXPECT_EQ(caughtAt, 9);
    EXPECT_EQ(trap->caught, 1);
}

TEST_F(ItemPass, AppearedButUnarmedTrapCatchesMonstersButNotTheHero) {
    auto* trap = AddArmedTrap(*scene, 3, 3);
    // Overrides the helper's -1 so that the trap has appeared but its delay is still running.
    trap->armingCountdown = 30;
    PlaceHero(3, 3);
    scene->UpdateTraps();
    EXPECT_EQ(hero->caught, 0);
    // x 140 is the centre of column 3, so the monster shares the cell with the trap and the hero.
    AddMonster(*scene, 1, 140, 3);
    scene->UpdateTraps();
    EXPECT_EQ(trap->caught, 1);
    EXPECT_EQ(scene->MonsterList()[0]->caught, 1);
}

// Follows a bomb through its blast in two stages: no hole exists when the explosion starts, and
// the holes are there once the bomb has left the list.
TEST_F(ItemPass, BombBlastStartsAndEndsInTheDiamondOfHoles) {
    for (int c = 0; c < kGridColumns; ++c)
        for (int r = 0; r < kGridRows; ++r) LevelGrid[GridIndex(c, r)] = tile::Brick;
    LevelGrid[GridIndex(20, 10)] = tile::Empty;  // the bomb's own cell
    // This cell is inside the diamond, |1| + |1| = 2, and shows that concrete is not dug.
    LevelGrid[GridIndex(21, 11)] = tile::Concrete;
    BombConfig.ExplodeDelay = 0;
    auto* bomb = new Bomb(20, 10);
    scene->BombList().push_back(bomb);
    int steps = 0;
    // The step count runs on into the second loop, so the whole life of the bomb has to fit into
    // 40 passes.
    while (!bomb->explosionRunning && steps < 20) {
        scene->UpdateBombs();
        ++steps;
    }
    EXPECT_EQ(bomb->exploded, 1);
    EXPECT_TRUE(HoleList.empty()) << "the holes come when the blast is over";
    while (!scene->BombList().empty() && steps < 40) {
        scene->UpdateBombs();
        ++steps;
    }
    ASSERT_TRUE(scene->BombList().empty());
    int holes = 0;
    // The square reaches one cell beyond the diamond on each side, so a hole just outside it would
    // be found.
    for (int c = 17; c <= 23; ++c) {
        for (int r = 7; r <= 13; ++r) {
            const bool inDiamond = std::abs(c - 20) + std::abs(r - 10) <= 2;
            const bool brick = !(c == 20 && r == 10) && !(c == 21 && r == 11);
            const bool holed = LevelGrid[GridIndex(c, r)] == tile::HoleOpen;
            EXPECT_EQ(holed, inDiamond && brick) << c << "," << r;
            holes += holed;
        }
    }
    // The diamond has 1 + 4 + 8 = 13 cells; without the bomb's empty cell and the concrete one, 11
    // are left.
    EXPECT_EQ(holes, 11);
    EXPECT_EQ(int(HoleList.size()), 11);
}

TEST_F(ItemPass, BombAtTheLevelEdgeDigsOnlyInsideTheGrid) {
    for (int c = 0; c < kGridColumns; ++c)
        for (int r = 0; r < kGridRows; ++r) LevelGrid[GridIndex(c, r)] = tile::Brick;
    auto* bomb = new Bomb(0, 0);
    // These four fields put the bomb at the end of its blast, so a single pass digs the holes.
    bomb->exploded = 1;
    bomb->explosionRunning = 1;
    bomb->appearing = 0;
    bomb->explosionCountdown = -1;
    scene->BombList().push_back(bomb);
    scene->UpdateBombs();
    for (const Hole& hole : HoleList) {
        EXPECT_GE(hole.column, 0);
        EXPECT_GE(hole.row, 0);
    }
    // The corner cuts the 13 cells down to 6. The bomb's own cell is among them because here it is
    // brick.
    EXPECT_EQ(int(HoleList.size()), 6) << "(0,0) (1,0) (2,0) (0,1) (1,1) (0,2)";
}

// Types 2 and 3 end the decoy on contact, and type 1 does not, although it overlaps in the same
// way.
TEST_F(ItemPass, StoneMonsterEndsAFakeHeroAndClimbingMonstersOnlyChaseIt) {
    struct Case {
        int type;
        bool ends;
    };
    for (Case c : {Case{1, false}, Case{2, true}, Case{3, true}}) {
        for (GameObject* g : scene->FakeHeroList()) delete g;
        scene->FakeHeroList().clear();
        for (GameObject* g : scene->MonsterList()) delete g;
        scene->MonsterList().clear();
        auto* decoy = new FakeHero(5, 5);
        scene->FakeHeroList().push_back(decoy);
        GameObject* monster = AddMonster(*scene, c.type, decoy->posx, 5);
        // The box is set by hand, 30 units wide and high around the decoy, so that the two surely
        // overlap.
        monster->boxLeft = int(decoy->posx) - 15;
        monster->boxRight = int(decoy->posx) + 15;
        monster->boxTop = int(decoy->y) - 15;
        monster->boxBottom = int(decoy->y) + 15;
        for (int i = 0; i < 6; ++i) scene->UpdateFakeHeroes();
        EXPECT_EQ(decoy->life <= 0.0, c.ends) << "type " << c.type;
    }
}

// The second decoy comes five passes after the first and both have the same life, so it must also
// leave later.
TEST_F(ItemPass, FakeHeroesLeaveOneAfterAnother) {
    FakeHeroConfig.Life = 10;
    scene->FakeHeroList().push_back(new FakeHero(5, 5));
    for (int i = 0; i < 5; ++i) scene->UpdateFakeHeroes();
    scene->FakeHeroList().push_back(new FakeHero(9, 5));
    int firstGone = 0, secondGone = 0;
    for (int step = 1; step <= 40; ++step) {
        scene->UpdateFakeHeroes();
        // The first decoy stood in column 5 and the second in column 9, so another column at the
        // front means the first is gone. The empty check has to come before the access to entry 0.
        if (!firstGone && (scene->FakeHeroList().empty() || scene->FakeHeroList()[0]->column != 5)) firstGone = step;
        if (!secondGone && scene->FakeHeroList().empty()) secondGone = step;
    }
    EXPECT_GT(firstGone, 0);
    // Strictly later: both leaving in the same step would fail.
    EXPECT_GT(secondGone, firstGone);
}

}  // namespace
