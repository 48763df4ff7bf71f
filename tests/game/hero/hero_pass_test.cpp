// The hero pass around the hero's step: the collision lists, the map marker, the chase target,
// putting down the held item, and the landing dust request.
#include "game/hero/play_fixture.h"

#include "game/actors/climbing_monster.h"
#include "game/actors/stoneman.h"
#include "game/objects/bomb.h"
#include "game/objects/fake_hero.h"
#include "game/objects/trap.h"
#include "game/world/game_globals.h"
#include "game/world/tile_grids.h"

#include <numeric>

namespace {

using namespace playtest;

// The tests set up one situation on a small level, run a step or a single part of it, and then
// read the shared grids, lists and request flags that it leaves behind.
class HeroPass : public PlayFixture {
protected:
    // He stands at column 5, row 1, so his x is 5 * 40 + 20 = 220. Each call builds a fresh scene,
    // which lets a test loop over cases.
    void Ready() {
        Build({"..........", ".....P....", "=========="});
        SkipAppear();
    }
    // Counts over the whole grid, so a mark in a cell that no test names still shows up.
    int Marks(const IntGrid& grid) {
        return static_cast<int>(std::count(grid.begin(), grid.end(), kMonsterMark));
    }
};

TEST_F(HeroPass, CollisionListsMarkWhereMonstersStand) {
    Ready();
    auto* standing = new Monster(2, 5, 0);
    auto* caught = new Monster(4, 5, 0);
    // A caught monster must leave its cell unmarked.
    caught->caught = 1;
    auto* outRight = new Monster(6, 5, 0);
    outRight->climbingOut = 1;
    outRight->direction = 1;
    auto* outLeft = new Monster(9, 5, 0);
    outLeft->climbingOut = 1;
    outLeft->direction = 0;
    // Jumping out of row 0 leaves just its own cell inside the grid.
    auto* outTop = new Monster(12, 0, 0);
    outTop->climbingOut = 1;
    outTop->direction = 1;
    auto* stone = new Stoneman(15, 5, 142, 2);
    for (GameObject* m : std::initializer_list<GameObject*>{standing, caught, outRight, outLeft, outTop, stone})
        PlayScene.MonsterList().push_back(m);
    // Called directly, without a full step, so the monsters are still in the cells they were
    // created in.
    PlayScene.RebuildCollideLists();
    EXPECT_EQ(CollideList[GridIndex(2, 5)], kMonsterMark);
    EXPECT_EQ(CollideList[GridIndex(4, 5)], 0);
    // A monster jumping out holds its cell, the one above and the one it heads for.
    for (auto [c, r] : {std::pair{6, 5}, {6, 4}, {7, 4}, {9, 5}, {9, 4}, {8, 4}, {12, 0}})
        EXPECT_EQ(CollideList[GridIndex(c, r)], kMonsterMark) << c << "," << r;
    // These are the cells on the far side of each jump: only the side given by direction is
    // marked. The total of 8 is 1 standing, 3 for each of the two jumpers and 1 in row 0.
    EXPECT_EQ(CollideList[GridIndex(5, 4)], 0);
    EXPECT_EQ(CollideList[GridIndex(10, 4)], 0);
    // In row 0 the cells above lie outside and are dropped.
    EXPECT_EQ(Marks(CollideList), 8);
    // Stone monsters are kept in a list of their own and must not appear in the other one.
    EXPECT_EQ(StoneCollideList[GridIndex(15, 5)], kMonsterMark);
    EXPECT_EQ(Marks(StoneCollideList), 1);
    EXPECT_EQ(CollideList[GridIndex(15, 5)], 0);
}

TEST_F(HeroPass, TheMapMarksTheHerosCellOnly) {
    Ready();
    // 30 steps of 2 pixels take him from 220 to 280, which is column 7. A single mark then proves
    // that the ones from the cells he left were removed.
    Hold(kKeyRight, 30);
    Step();
    EXPECT_EQ(std::count(HeroMarkerGrid.begin(), HeroMarkerGrid.end(), tile::HeroStart), 1);
    EXPECT_EQ(HeroMarkerGrid[GridIndex(hero().column, hero().row)], tile::HeroStart);
}

TEST_F(HeroPass, TheMonstersChaseTheFirstDecoy) {
    Ready();
    Step();
    EXPECT_EQ(FakeHeroTargeted, 0);
    EXPECT_EQ(ChaseTarget.column, 5);
    EXPECT_EQ(ChaseTarget.row, 1);
    EXPECT_DOUBLE_EQ(ChaseTarget.x, 220);
    PlayScene.FakeHeroList().push_back(new FakeHero(2, 1));
    PlayScene.FakeHeroList().push_back(new FakeHero(8, 1));
    Step();
    // The code below deletes the front entry, so both decoys must still be there.
    ASSERT_EQ(PlayScene.FakeHeroList().size(), 2u);
    EXPECT_EQ(FakeHeroTargeted, 1);
    // Columns 2 and 8 are equally far from the hero in column 5, so the order in the list decides,
    // not the distance.
    EXPECT_EQ(ChaseTarget.column, 2);
    EXPECT_DOUBLE_EQ(ChaseTarget.x, 100);
    // When the first goes, the next one is chased.
    delete PlayScene.FakeHeroList().front();
    // The list holds plain pointers, so the object is deleted before its entry goes. Erasing first
    // would make front() the second decoy.
    PlayScene.FakeHeroList().erase(PlayScene.FakeHeroList().begin());
    Step();
    EXPECT_EQ(ChaseTarget.column, 8);
    EXPECT_DOUBLE_EQ(ChaseTarget.x, 340);
}

TEST_F(HeroPass, UsingTheHeldItemPutsItDownInHisCell) {
    struct Case {
        int held;
        int fakes, traps, bombs;
    };
    // Each held code fills one list and leaves the other two empty; with 0 the key places nothing.
    for (const Case& c : {Case{272, 1, 0, 0}, Case{269, 0, 1, 0}, Case{271, 0, 0, 1}, Case{0, 0, 0, 0}}) {
        Ready();
        HeldItem = c.held;
        Hold(kKeyUseItem, 1);
        // The step that reads the key also carries out the request, so it is already cleared here.
        EXPECT_EQ(hero().useItemRequest, 0) << c.held;
        EXPECT_EQ(HeldItem, 0);
        EXPECT_EQ(static_cast<int>(PlayScene.FakeHeroList().size()), c.fakes) << c.held;
        EXPECT_EQ(static_cast<int>(PlayScene.TrapList().size()), c.traps) << c.held;
        EXPECT_EQ(static_cast<int>(PlayScene.BombList().size()), c.bombs) << c.held;
        // Whatever was placed sits at the centre of his column, 220; empty lists pass without a
        // check.
        for (const SceneList* list : {&PlayScene.FakeHeroList(), &PlayScene.TrapList(), &PlayScene.BombList()})
            for (const GameObject* placed : *list) EXPECT_DOUBLE_EQ(placed->posx, 220) << c.held;
    }
}

TEST_F(HeroPass, LandingAsksForDustExceptOnABarOrInAHole) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool dust;
    };
    const Case cases[] = {
        {"floor", {"..........", ".P........", "##........", "..........", "=========="}, true},
        {"bar", {"..........", ".P........", "##........", "..-.......", "..........", "=========="}, false},
    };
    for (const Case& c : cases) {
        Build(c.rows);
        SkipAppear();
        // From x 60, 10 steps of 2 pixels reach 80, the start of column 2, where the ledge ends
        // and the fall begins.
        Hold(kKeyRight, 10);
        bool asked = false;
        // The hero's own step sets the request; the pass spawns the dust and clears it.
        for (int i = 0; i < 100 && !asked; ++i) {
            StepTime = 1.0;
            // The hero is updated alone because a full step would clear the request before the
            // test could read it.
            hero().Update();
            asked = hero().dustRequest != 0;
            if (hero().OnGround) break;
        }
        EXPECT_EQ(asked, c.dust) << c.name;
        EXPECT_EQ(hero().OnGround, 1) << c.name;
    }
    // Into an open hole: he lands on the brick below it without dust.
    Build({"..........", ".P........", "##........", "==#=======", "=========="});
    PlayScene.DigHole(2, 3, 100000.0, 470, false);
    StepTime = 1.0;
    PlayScene.UpdateHoles();
    SkipAppear();
    Hold(kKeyRight, 10);
    bool asked = false;
    for (int i = 0; i < 100; ++i) {
        hero().Update();
        // The request is gathered over the whole fall, so one raised before the landing step would
        // also fail the test.
        asked = asked || hero().dustRequest != 0;
        if (hero().OnGround) break;
    }
    EXPECT_FALSE(asked);
    // The hole's cell is row 3, from 120 to 160, so feet at 160 mean that he went right through it
    // to the top of row 4.
    EXPECT_DOUBLE_EQ(hero().posy_ground, 160);
}

}  // namespace
