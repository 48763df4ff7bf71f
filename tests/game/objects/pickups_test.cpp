// Items, gems, pointers, exits, teleport pads and bonuses on their own: visibility, sizes, the
// grid cells they write and their phases.
#include "play_fixture.h"

#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "game/objects/bonus.h"
#include "game/objects/exit.h"
#include "game/objects/gem.h"
#include "game/objects/item.h"
#include "game/objects/pointer.h"
#include "game/objects/teleport.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"

namespace {

using Pickups = PlayFixture;

TEST_F(Pickups, KeyHidesWhileGemsRemainAndShowsOnTheRouteAndMapGridsOnceNoneIsLeft) {
    // Fills all three grids, so the zeros checked below can only come from the key clearing its
    // static and map cells.
    SetTile(6, 2, tile::KeyItem);
    Item key(6, 2, tile::KeyItem);
    EXPECT_EQ(key.column, 6);
    EXPECT_EQ(key.row, 2);
    GemsLeft = 2;
    for (int i = 0; i < 5; ++i) {
        Step(key);
        EXPECT_EQ(key.visible, 0);
        EXPECT_LE(key.fade, 0.05) << "reset to nothing in every step";
        EXPECT_EQ(StaticTileGrid[GridIndex(6, 2)], 0);
        EXPECT_EQ(MapTileGrid[GridIndex(6, 2)], 0);
    }
    EXPECT_EQ(LevelGrid[GridIndex(6, 2)], tile::KeyItem) << "the live grid is not the key's to change";
    GemsLeft = 0;
    int steps = 0;
    // The bound of 100 ends the loop with a failed check instead of a hang if the key never grows.
    while (key.fade < 1.0 && steps < 100) {
        Step(key);
        ++steps;
    }
    // Growth is 0.05 per unit. A fade of 0.05 left over from the last hidden step needs 19 more
    // steps, a fade of 0 needs 20.
    EXPECT_GE(steps, 19) << "grows from nothing to full size in 20 time units";
    EXPECT_LE(steps, 20);
    EXPECT_EQ(key.visible, 1);
    EXPECT_EQ(StaticTileGrid[GridIndex(6, 2)], tile::KeyItem);
    EXPECT_EQ(MapTileGrid[GridIndex(6, 2)], tile::KeyItem);
}

TEST_F(Pickups, TakenItemShrinksAwayAndPausedItemStandsStill) {
    Item bomb(3, 3, tile::BombItem);
    Step(bomb);
    const double angle = bomb.glowAngle;
    // A step time of 0 is how a pause looks to an object: Update and Draw still run, but nothing
    // may advance.
    Step(bomb, 0.0);
    EXPECT_EQ(bomb.glowAngle, angle);
    EXPECT_EQ(bomb.fade, 1.0);
    bomb.finished = 1;
    int steps = 0;
    while (bomb.fade > 0.0 && steps < 100) {
        Step(bomb);
        ++steps;
    }
    // After 14 steps 0.98 is gone and 0.02 is left; the 15th step would pass zero, so the fade is
    // cut off at exactly 0.
    EXPECT_EQ(steps, 15) << "0.07 per unit: about 14.3 units";
    EXPECT_EQ(bomb.fade, 0.0);
}

TEST_F(Pickups, GemBoxIsCentredWithWholeHalvesAndFollowsEvenWhilePaused) {
    // An odd width shows the whole-number halving: 25 / 2 gives 12 on each side, so the box runs
    // from 128 to 152 and is 24 wide.
    GemConfig.CollideRect_Width = 25;
    GemConfig.CollideRect_Height = 24;
    Gem gem(100.5, 60.0, 374);
    // Moved after construction, so the box is right only if the update computes it again from the
    // current position.
    gem.posx = 140.5;
    Step(gem, 0.0);
    EXPECT_EQ(gem.boxLeft, int(140.5 - 12));
    EXPECT_EQ(gem.boxRight, int(140.5 + 12));
    EXPECT_EQ(gem.boxTop, 48);
    EXPECT_EQ(gem.boxBottom, 72);
    gem.finished = 1;
    // Being taken and being paused at once: the shrinking has to wait for time to pass.
    Step(gem, 0.0);
    EXPECT_EQ(gem.fade, 1.0) << "a paused gem does not shrink";
    int steps = 0;
    while (gem.fade > 0.0 && steps < 100) {
        Step(gem);
        ++steps;
    }
    EXPECT_EQ(steps, 15);
}

TEST_F(Pickups, PointerDiesOnlyWhenTheBrickBelowIsBeingDug) {
    struct Case {
        TileCode below;
        bool dies;
    };
    for (Case c : {Case{tile::HoleOpen, true}, Case{tile::HoleClosing, false}, Case{tile::Brick, false},
                   Case{tile::Empty, false}}) {
        LevelGrid[GridIndex(4, 6)] = c.below;
        // x = 180 and y = 220 lie in column 4, row 5, directly above the cell written in the line
        // before.
        Pointer pointer(4 * 40 + 20, 6 * 40 - 20, 0);
        EXPECT_EQ(pointer.row, 5);
        // Ten steps leave room for the death animation of 4 frames, after which a dying pointer is
        // finished and not merely no longer standing.
        for (int i = 0; i < 10; ++i) Step(pointer);
        EXPECT_EQ(pointer.standing, c.dies ? 0 : 1) << "below " << c.below;
        EXPECT_EQ(pointer.finished, c.dies ? 1 : 0) << "below " << c.below;
    }
}

TEST_F(Pickups, StandingPointerWithAOneFrameDeathStays) {
    // A one-frame animation is at its last frame from the start, so reaching the last frame must
    // count as death only for a pointer that has stopped standing.
    PointerConfig.Death.anim = TestAnim(0);
    Pointer pointer(100, 100, 0);
    for (int i = 0; i < 5; ++i) Step(pointer);
    EXPECT_EQ(pointer.finished, 0);
}

TEST_F(Pickups, CodeNineExitShowsOnlyWithNoGemLeft) {
    Exit exit(5 * 40 + 20, 3 * 40 + 20, tile::Exit);
    SetTile(5, 3, tile::Exit);
    GemsLeft = 1;
    for (int i = 0; i < 3; ++i) Step(exit);
    // Unlike the key, a hidden exit clears the live grid as well.
    for (const TileGrid* grid : {&LevelGrid, &StaticTileGrid, &MapTileGrid}) EXPECT_EQ((*grid)[GridIndex(5, 3)], 0);
    EXPECT_EQ(exit.revealState, 0);
    EXPECT_EQ(exit.appearAnim.Frame, 0.0) << "a hidden exit does not play its appearance";
    GemsLeft = 0;
    // The first step without gems writes the exit into all three grids at once, before its
    // appearance has finished playing.
    Step(exit);
    EXPECT_EQ(exit.revealState, 1);
    for (const TileGrid* grid : {&LevelGrid, &StaticTileGrid, &MapTileGrid})
        EXPECT_EQ((*grid)[GridIndex(5, 3)], tile::Exit);
    // The appear animation has 9 frames; the glow grows once its frame is past two thirds.
    int opened = 0;
    // Counting starts at 2 because the revealing step above was the first. The 9 frames at one per
    // step therefore end in step 9.
    for (int step = 2; step <= 20 && !opened; ++step) {
        Step(exit);
        // The flag turns nonzero when the appearance has been played, not when it begins.
        if (exit.appearing) opened = step;
        if (exit.appearAnim.Frame <= 6.0) {
            EXPECT_EQ(exit.glowSize, 0.0);
        }
    }
    EXPECT_EQ(opened, 9);
    EXPECT_GT(exit.glowSize, 0.0);
}

TEST_F(Pickups, KeyExitOpensOnlyOnceTriggeredAndThenOnlyInTheLiveGrid) {
    struct Case {
        int openLastFrame;
    };
    // An opening of five frames and one of a single frame; the latter is at its last frame even
    // before the trigger.
    for (Case c : {Case{4}, Case{0}}) {
        ExitConfig.Open.anim = TestAnim(c.openLastFrame);
        // Written again in each round, since the round before left an open exit in the live grid.
        SetTile(8, 8, tile::KeyExit);
        Exit exit(8 * 40 + 20, 8 * 40 + 20, tile::KeyExit);
        // Twice the length of the longer opening, so an untriggered exit that played it would be
        // caught.
        for (int i = 0; i < 10; ++i) Step(exit);
        EXPECT_EQ(exit.appearing, 0) << "open frames " << c.openLastFrame;
        EXPECT_EQ(LevelGrid[GridIndex(8, 8)], tile::KeyExit);
        exit.trigger = 1;
        for (int i = 0; i < 10; ++i) Step(exit);
        EXPECT_EQ(exit.appearing, 1);
        EXPECT_EQ(LevelGrid[GridIndex(8, 8)], tile::Exit);
        EXPECT_EQ(StaticTileGrid[GridIndex(8, 8)], tile::KeyExit);
        EXPECT_EQ(MapTileGrid[GridIndex(8, 8)], tile::KeyExit);
        EXPECT_EQ(exit.revealState, 0) << "a key exit spawns no reveal wave";
    }
}

TEST_F(Pickups, TeleportPadKeepsItsTileCellWhateverItsHeight) {
    // Heights above 20 lift y into the row above: 300 - 45 = 255 gives row 6. The row must
    // therefore come from the position passed in, before the height is taken off.
    for (int height : {0, 12, 20, 30, 45}) {
        // Heights are held per world, so the entry set here has to match the WorldIndex chosen
        // next, and both must be in place before the pad is made.
        TeleportInConfig.Height.values[1] = height;
        WorldIndex = 1;
        TeleportIn pad(3 * 40 + 20, 7 * 40 + 20, 12);
        EXPECT_EQ(pad.y, 7 * 40 + 20 - height);
        EXPECT_EQ(pad.column, 3);
        EXPECT_EQ(pad.row, 7) << "height " << height;
    }
}

TEST_F(Pickups, PadWorkPlaysOncePerUseFromFrameZero) {
    TeleportOut pad(100, 100, 27);
    pad.working = 1;
    int steps = 0;
    while (pad.working && steps < 20) {
        Step(pad);
        ++steps;
    }
    EXPECT_EQ(steps, 6) << "a work animation of 6 frames";
    // Back at frame 0, so the next use plays the whole animation again.
    EXPECT_EQ(pad.workAnim.Frame, 0.0);
}

TEST_F(Pickups, BonusWaitsGrowsAndShrinksAwayOverItsLifetime) {
    struct Case {
        int life;
        int delay;
        bool reachesFullSize;
        int finishedAtStep;
    };
    // Growing takes 20 units after the delay; shrinking from 1 takes 34 steps of 0.03.
    for (Case c : {Case{100, 5, true, 133}, Case{3, 5, false, 3}, Case{24, 5, false, 0}}) {
        BonusConfig.Life = c.life;
        Bonus bonus(220, 400, 0, 20, c.delay, 4);
        EXPECT_EQ(bonus.Init(), 0);
        EXPECT_EQ(bonus.size, 0.0);
        bool full = false;
        int finishedAt = 0;
        for (int step = 1; step <= 200 && !finishedAt; ++step) {
            Step(bonus);
            // The exact comparison works because growth stops at 1.0 and does not overshoot.
            full = full || bonus.size == 1.0;
            if (bonus.finished) finishedAt = step;
        }
        EXPECT_EQ(full, c.reachesFullSize) << "life " << c.life;
        // A zero in the table leaves the finishing step open; the check after it still demands
        // that the bonus finishes within 200 steps.
        if (c.finishedAtStep) {
            EXPECT_EQ(finishedAt, c.finishedAtStep) << "life " << c.life;
        }
        EXPECT_NE(finishedAt, 0);
    }
}

TEST_F(Pickups, BonusInitFillsOnlyTheCurrentWorldsScoreKinds) {
    for (int world : {0, 1, 2}) {
        WorldIndex = world;
        // Each kind gets its own frame count, so an animation copied into the wrong slot shows up.
        // In world 1, kind 4 must appear in slot 3 with 5, while kinds outside 4 to 6 stay at 0.
        for (int k = 1; k < kBonusKinds; ++k) BonusConfig.Kind[k].anim = TestAnim(k + 1);
        Bonus bonus(0, 0, 0, 20, 0, 3 * world + 1);
        bonus.Init();
        for (int k = 1; k < kBonusKinds; ++k) {
            const bool own = k >= 3 * world + 1 && k <= 3 * world + 3;
            EXPECT_EQ(bonus.scoreAnims[k - 1].NumFrames, own ? k + 1 : 0) << "world " << world << " kind " << k;
        }
    }
}

}  // namespace
