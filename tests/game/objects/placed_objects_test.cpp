// The bomb, the trap, the fake hero and the escape ladder on their own: timers, phases and cells.
#include "play_fixture.h"

#include "engine/core/timer.h"
#include "game/objects/bomb.h"
#include "game/objects/escape_ladder.h"
#include "game/objects/fake_hero.h"
#include "game/objects/trap.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"

namespace {

using PlacedObjects = PlayFixture;

// The step (1-based) in which something first holds, or 0 within the limit.
template <class Object, class Test>
int FirstStep(Object& object, Test test, int limit = 100) {
    // The test runs after each full step, so a condition that held from the beginning gives 1, not
    // 0. A second call on the same object carries on from its current state but counts from 1
    // again.
    for (int step = 1; step <= limit; ++step) {
        PlayFixture::Step(object);
        if (test(object)) return step;
    }
    return 0;
}

TEST_F(PlacedObjects, PlacedObjectsStandOnTheFloorOfTheirCellWhateverTheirHeight) {
    struct Case {
        int height;
    };
    // The floor of row 29 is at 1200. A height of 55 puts y at 1145, which lies in row 28, so the
    // row has to be kept from the constructor and not worked out from y.
    for (Case c : {Case{16}, Case{40}, Case{0}, Case{55}}) {
        ItemConfig.Bomb.Height = c.height;
        TrapConfig.Height = c.height;
        FakeHeroConfig.Height = c.height;
        Bomb bomb(5, 29);
        Trap trap(5, 29);
        FakeHero decoy(5, 29);
        // The casts give the three different types one pointer type, which the braced list needs.
        for (GameObject* object : {static_cast<GameObject*>(&bomb), static_cast<GameObject*>(&trap),
                                   static_cast<GameObject*>(&decoy)}) {
            EXPECT_EQ(object->posx, 220.0);
            EXPECT_EQ(object->y, 29 * 40 + 40 - c.height) << "height " << c.height;
            EXPECT_EQ(object->column, 5);
            EXPECT_EQ(object->row, 29) << "height " << c.height;
        }
    }
}

TEST_F(PlacedObjects, BombExplodesOnlyOnceItsFuseGoesBelowZero) {
    struct Case {
        int explodeDelay;
        int explodesAtStep;  // the appear animation of 4 frames ends in step 4
    };
    // The fuse already loses its first unit in step 4. A delay of 0 drops below zero there; a
    // delay of 1 stands at 0 after step 4 and goes below in step 5; a delay of 10 does so in step
    // 14.
    for (Case c : {Case{0, 4}, Case{1, 5}, Case{10, 14}}) {
        BombConfig.ExplodeDelay = c.explodeDelay;
        Bomb bomb(3, 3);
        EXPECT_EQ(bomb.appearing, 1);
        EXPECT_EQ(FirstStep(bomb, [](Bomb& b) { return b.exploded != 0; }), c.explodesAtStep)
            << "delay " << c.explodeDelay;
        // After the explosion the fuse reads 0 and not the negative value that set it off.
        EXPECT_EQ(bomb.fuse, 0.0);
    }
}

TEST_F(PlacedObjects, BombFuseAtExactlyZeroHasNotExplodedAndCountdownWaitsForTheBlast) {
    BombConfig.ExplodeDelay = 2;
    Bomb bomb(3, 3);
    for (int i = 0; i < 5; ++i) Step(bomb);  // appear ends in step 4, fuse 2 -> 1 -> 0
    EXPECT_EQ(bomb.fuse, 0.0);
    EXPECT_EQ(bomb.exploded, 0);
    Step(bomb);
    EXPECT_EQ(bomb.exploded, 1);
    for (int i = 0; i < 5; ++i) Step(bomb);
    EXPECT_EQ(bomb.explosionCountdown, 12.0) << "the countdown runs only once the scene has started the blast";
    // Set by hand in the scene's place, as no scene update runs here.
    bomb.explosionRunning = 1;
    // Half a unit takes off half a unit: the countdown follows the step time, not the number of
    // steps.
    Step(bomb, 0.5);
    EXPECT_EQ(bomb.explosionCountdown, 11.5);
}

TEST_F(PlacedObjects, PausedStepsChangeNoTimer) {
    // The shortest fuse, so any time leaking through a paused step would show soonest.
    BombConfig.ExplodeDelay = 0;
    Bomb bomb(3, 3);
    Trap trap(3, 3);
    FakeHero decoy(3, 3);
    EscapeLadder ladder(3, 3);
    for (int i = 0; i < 20; ++i) {
        Step(bomb, 0.0);
        Step(trap, 0.0);
        Step(decoy, 0.0);
        Step(ladder, 0.0);
    }
    EXPECT_EQ(bomb.appearing, 1);
    EXPECT_EQ(bomb.appearAnim.Frame, 0.0);
    EXPECT_EQ(trap.armingCountdown, 5.0);
    EXPECT_EQ(decoy.life, 10.0);
    EXPECT_EQ(ladder.fade, 0.0);
}

TEST_F(PlacedObjects, TrapArmsAfterItsDelayAndStaysArmed) {
    struct Case {
        int appearDelay;
        int armedAtStep;
    };
    // A delay of 5 falls to 4 in step 4, to 0 in step 8 and below zero in step 9; only below zero
    // counts as armed.
    for (Case c : {Case{0, 4}, Case{5, 9}}) {
        TrapConfig.AppearDelay = c.appearDelay;
        Trap trap(2, 2);
        EXPECT_EQ(FirstStep(trap, [](Trap& t) { return t.armingCountdown < 0.0; }), c.armedAtStep);
        EXPECT_EQ(trap.armingCountdown, -1.0);
        // The countdown rests at -1 as the mark of an armed trap; if it went on falling, these ten
        // steps would show it.
        for (int i = 0; i < 10; ++i) Step(trap);
        EXPECT_EQ(trap.armingCountdown, -1.0);
    }
}

TEST_F(PlacedObjects, FakeHeroVanishesWhenItsLifeReachesZeroAndFinishesAfterItsDisappearance) {
    FakeHeroConfig.Life = 10;
    FakeHero decoy(4, 4);
    // Appear ends in step 4 (life 9); life reaches exactly 0 in step 13.
    EXPECT_EQ(FirstStep(decoy, [](FakeHero& d) { return d.vanishSoundPlayed != 0; }), 13);
    EXPECT_EQ(decoy.life, 0.0);
    EXPECT_EQ(decoy.finished, 0);
    // The disappear animation of 4 frames runs in the draws of steps 13 to 15.
    EXPECT_EQ(FirstStep(decoy, [](FakeHero& d) { return d.finished != 0; }), 3);
}

TEST_F(PlacedObjects, EscapeLadderSwellsSettlesAndBecomesALadderInThePlayGrids) {
    SetTile(7, 4, tile::HiddenLadder);
    // Only the live cell is marked as growing; the static and map cells keep the hidden ladder, so
    // the checks at the end can tell which grids the object writes.
    LevelGrid[GridIndex(7, 4)] = tile::LadderGrowing;
    EscapeLadder ladder(7, 4);
    EXPECT_EQ(ladder.posx, 300.0);
    EXPECT_EQ(ladder.y, 180.0);
    double widest = 0.0;
    int step = 0;
    // The live cell turning into a ladder is the sign that the animation is over, so the loop
    // waits for it rather than for a fixed number of steps.
    while (LevelGrid[GridIndex(7, 4)] != tile::Ladder && step < 100) {
        Step(ladder);
        widest = std::max(widest, ladder.fade);
        ++step;
        if (LevelGrid[GridIndex(7, 4)] != tile::Ladder) {
            // The cap matters while the ladder swells past full size: a fade of 1.25 would give
            // 318. The last step is left out because fade and alpha are checked at their final
            // values below.
            EXPECT_EQ(ladder.alpha, std::min(255, int(ladder.fade * 255)));
        }
    }
    EXPECT_LE(widest, 1.3) << "it swells to 1.3 at most";
    EXPECT_GT(widest, 1.25);
    EXPECT_GE(step, 29);
    EXPECT_LE(step, 31);
    EXPECT_EQ(ladder.fade, 1.0);
    EXPECT_EQ(ladder.alpha, 255);
    EXPECT_EQ(StaticTileGrid[GridIndex(7, 4)], tile::Ladder);
    EXPECT_EQ(MapTileGrid[GridIndex(7, 4)], tile::HiddenLadder) << "the map keeps the hidden ladder";
    // The object stays after its cell has changed.
    EXPECT_EQ(ladder.finished, 0);
}

}  // namespace
