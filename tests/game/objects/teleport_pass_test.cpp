// The teleport pass (entrance lights, arrivals of the hero and of monsters), the exit pass with
// the escape ladders it lets down, and the pointer pass.
#include "play_fixture.h"

#include "game/objects/escape_ladder.h"
#include "game/objects/exit.h"
#include "game/objects/pointer.h"
#include "game/objects/teleport.h"
#include "game/world/game_globals.h"

namespace {

using TeleportPass = PlayFixture;

// The scene's list holds the same pointer that is returned, so a test can set flags after the push
// and the next pass sees them.
GameObject* AddClimber(GameScene& scene, int column, int row) {
    auto* monster = new GameObject;
    monster->actorType = 1;
    monster->column = column;
    monster->row = row;
    scene.MonsterList().push_back(monster);
    return monster;
}

TEST_F(TeleportPass, HeroArrivalIsShownOnlyOnceHeIsInsideTheView) {
    struct Case {
        double viewOffsetX;
        double viewOffsetY;
        bool shown;
    };
    // The view reaches 400 pixels to either side of its centre and 300 up and down, borders
    // included: an offset of 400,300 still shows the arrival, while 401 across or 301 up holds it
    // back.
    for (Case c : {Case{0, 0, true}, Case{400, 300, true}, Case{-400, -300, true}, Case{401, 0, false},
                   Case{0, -301, false}}) {
        // The list holds raw pointers and clear() frees none of them, so the old pad is deleted
        // first. Left in place, it would stand on the same cell as the new one.
        for (GameObject* g : scene->TeleportOutList()) delete g;
        scene->TeleportOutList().clear();
        // Cells are 40 pixels wide and 20 more gives the centre, so column 12, row 9 becomes
        // 500,380, the cell the hero is placed on.
        auto* pad = new TeleportOut(12 * 40 + 20, 9 * 40 + 20, 27);
        scene->TeleportOutList().push_back(pad);
        PlaceHero(12, 9);
        hero->InTeleport = 1;
        hero->TeleportArrivalPending = 1;
        hero->teleportAnim.Frame = 15.0;
        hero->teleportAnim.NumFrames = 15;
        HeroViewOffsetX = c.viewOffsetX;
        HeroViewOffsetY = c.viewOffsetY;
        scene->UpdateTeleports();
        // A held-back arrival must stay pending and leave the pad dark, so that a later pass can
        // still show it.
        EXPECT_EQ(hero->TeleportArrivalPending, c.shown ? 0 : 1) << c.viewOffsetX << "," << c.viewOffsetY;
        EXPECT_EQ(pad->working, c.shown ? 1 : 0);
    }
}

TEST_F(TeleportPass, ArrivingMonstersNeedNoViewAndEachGetTheirArrival) {
    // An offset this large would hold back a hero's arrival, so it proves that monsters skip the
    // view check.
    HeroViewOffsetX = 5000;
    auto* pad = new TeleportOut(3 * 40 + 20, 4 * 40 + 20, 30);
    scene->TeleportOutList().push_back(pad);
    GameObject* a = AddClimber(*scene, 3, 4);
    // Two monsters share the pad's cell, so a pass that stopped at the first match would leave
    // this one pending.
    GameObject* b = AddClimber(*scene, 3, 4);
    GameObject* elsewhere = AddClimber(*scene, 4, 4);
    for (GameObject* m : {a, b, elsewhere}) {
        m->InTeleport = 1;
        m->TeleportArrivalPending = 1;
        m->teleportAnim.Frame = 15;
    }
    scene->UpdateTeleports();
    EXPECT_EQ(a->TeleportArrivalPending, 0);
    EXPECT_EQ(b->TeleportArrivalPending, 0);
    EXPECT_EQ(elsewhere->TeleportArrivalPending, 1);
    EXPECT_EQ(pad->working, 1);
}

TEST_F(TeleportPass, EntrancePadLightsOncePerTeleport) {
    auto* pad = new TeleportIn(5 * 40 + 20, 5 * 40 + 20, 12);
    scene->TeleportInList().push_back(pad);
    PlaceHero(5, 5);
    scene->UpdateTeleports();
    EXPECT_EQ(pad->working, 0) << "standing on a pad without teleporting only sets the flag";
    EXPECT_EQ(hero->TeleportEntryShown, 1);
    hero->InTeleport = 1;
    // The flag set by the pass above would otherwise keep the pad dark.
    hero->TeleportEntryShown = 0;  // the start of a teleport clears it
    scene->UpdateTeleports();
    EXPECT_EQ(pad->working, 1);
    EXPECT_EQ(hero->TeleportEntryShown, 1);
    GameObject* monster = AddClimber(*scene, 5, 5);
    monster->InTeleport = 1;
    // The hero's flag is still 1, so once the pad is dark again only the monster can light it.
    pad->working = 0;
    scene->UpdateTeleports();
    EXPECT_EQ(pad->working, 1) << "a monster starting a teleport lights it too";
    EXPECT_EQ(monster->TeleportEntryShown, 1);
}

TEST_F(TeleportPass, HighPadStillReceivesTheArrival) {
    TeleportOutConfig.Height.values[0] = 35;
    auto* pad = new TeleportOut(7 * 40 + 20, 8 * 40 + 20, 28);
    scene->TeleportOutList().push_back(pad);
    PlaceHero(7, 8);
    hero->InTeleport = 1;
    hero->TeleportArrivalPending = 1;
    scene->UpdateTeleports();
    EXPECT_EQ(hero->TeleportArrivalPending, 0);
    // The test never sets the frame itself; the arrival has to move the animation to 15, where the
    // second half of a teleport starts.
    EXPECT_EQ(hero->teleportAnim.Frame, 15.0);
}

TEST_F(TeleportPass, NoGemLeftLetsEveryHiddenLadderGrowOnce) {
    SetTile(4, 3, tile::HiddenLadder);
    SetTile(4, 4, tile::HiddenLadder);
    SetTile(9, 1, tile::HiddenLadder);
    GemsLeft = 1;
    scene->UpdateExits();
    EXPECT_TRUE(scene->EscapeLadderList().empty());
    GemsLeft = 0;
    scene->UpdateExits();
    ASSERT_EQ(scene->EscapeLadderList().size(), 3u);
    // The ladder at column 9 was placed last but lies in row 1, above rows 3 and 4, so a scan by
    // rows lists it first.
    EXPECT_EQ(scene->EscapeLadderList()[0]->row, 1) << "rows from the top";
    EXPECT_EQ(LevelGrid[GridIndex(4, 3)], tile::LadderGrowing);
    // The cells now hold LadderGrowing instead of HiddenLadder, so a second pass must not start
    // them again.
    scene->UpdateExits();
    EXPECT_EQ(scene->EscapeLadderList().size(), 3u);
    for (int i = 0; i < 40; ++i) scene->UpdateEscapeLadders();
    EXPECT_EQ(scene->EscapeLadderList().size(), 3u) << "a ladder piece is never removed";
    for (auto [c, r] : {std::pair{4, 3}, std::pair{4, 4}, std::pair{9, 1}}) {
        EXPECT_EQ(LevelGrid[GridIndex(c, r)], tile::Ladder);
        EXPECT_EQ(StaticTileGrid[GridIndex(c, r)], tile::Ladder);
    }
}

TEST_F(TeleportPass, GemExitRevealsWithOneWaveAndKeyExitNever) {
    auto* gemExit = new Exit(2 * 40 + 20, 2 * 40 + 20, tile::Exit);
    auto* keyExit = new Exit(6 * 40 + 20, 2 * 40 + 20, tile::KeyExit);
    scene->ExitList().push_back(gemExit);
    scene->ExitList().push_back(keyExit);
    GemsLeft = 0;
    scene->UpdateExits();
    EXPECT_EQ(gemExit->revealState, 2);
    EXPECT_EQ(keyExit->revealState, 0);
    // The test never writes this cell, so the exit tile in the grid comes from the game's own
    // code.
    EXPECT_EQ(LevelGrid[GridIndex(2, 2)], tile::Exit);
    EXPECT_EQ(scene->ExitList().size(), 2u);
}

TEST_F(TeleportPass, PointerGoesOnceTheBrickUnderItIsDug) {
    LevelGrid[GridIndex(3, 6)] = tile::Brick;
    // A y of 6 * 40 - 20 is 220, which lies in row 5, so the pointer stands in the cell above the
    // brick of row 6.
    scene->PointerList().push_back(new Pointer(3 * 40 + 20, 6 * 40 - 20, 0));
    scene->PointerList().push_back(new Pointer(8 * 40 + 20, 6 * 40 - 20, 0));
    for (int i = 0; i < 5; ++i) scene->UpdatePointers();
    EXPECT_EQ(scene->PointerList().size(), 2u);
    LevelGrid[GridIndex(3, 6)] = tile::HoleOpen;
    // Several passes are run because the pointer has a death animation to play before it leaves
    // the list.
    for (int i = 0; i < 6; ++i) scene->UpdatePointers();
    ASSERT_EQ(scene->PointerList().size(), 1u);
    EXPECT_EQ(scene->PointerList()[0]->column, 8);
}

}  // namespace
