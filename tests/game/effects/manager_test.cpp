// The manager's step: kind passes, the shared update and removal, their order, and the endings
// of the kinds on the virtual step clock.
#include "effects_fixture.h"

#include <cmath>

namespace {

TEST_F(LevelEffects, AdvancingDrawRendersNothingAndFrozenDrawAdvancesNothing) {
    manager.SpawnExitWave(100, 100);
    manager.DrawLists(0);
    EXPECT_DOUBLE_EQ(ExitWaveList[0].anim.Frame, 0.25);
    FreezeAnimations = 1;
    manager.DrawLists(0);
    EXPECT_DOUBLE_EQ(ExitWaveList[0].anim.Frame, 0.25);
    FreezeAnimations = 0;
    manager.DrawLists(1);
    EXPECT_DOUBLE_EQ(ExitWaveList[0].anim.Frame, 0.25);
}

TEST_F(LevelEffects, WaveLeavesItsListOnceItsAnimationHasPlayed) {
    manager.SpawnTeleportWave(100, 100);
    manager.SpawnHeroWave(100, 100);
    // Eight frames at a quarter frame per step reach the last frame in the draw of step 28; the
    // next update removes the waves.
    const int steps = StepUntil([] { return TeleportWave1List.empty(); });
    EXPECT_EQ(steps, 29);
    EXPECT_TRUE(HeroWaveList.empty());
}

TEST_F(LevelEffects, GemRingShrinksAwayAfterItsLifetime) {
    for (uint32_t seed : {3u, 5u, 8u}) {
        ClearLevelEffectLists();
        platform::SRand(seed);
        manager.SpawnGemStar(400, 300);
        // 25 to 40 units alive, then 12 units shrinking from 0.6 at 0.05.
        const int steps = StepUntil([] { return GemStarList.empty(); });
        EXPECT_GE(steps, 25 + 12);
        EXPECT_LE(steps, 40 + 12 + 1);
    }
}

TEST_F(LevelEffects, GemStarsSpiralOutAndBackWithinTheirRadius) {
    manager.SpawnGemStar(400, 300);
    double widest = 0.0;
    StepUntil([&] {
        for (const EffectRecord& e : GemStarList) {
            const double r = std::hypot(e.x - 400.0, e.y - 300.0);
            EXPECT_LE(r, 42.0 + 1e-9);
            widest = std::max(widest, r);
        }
        return GemStarList.empty();
    });
    EXPECT_GT(widest, 10.0);
}

TEST_F(LevelEffects, VortexSwellsUntilItsLastTurnThenVanishesAtOnce) {
    manager.SpawnVortex(100, 100, 2);
    double lastTurnSpeed = 1.0;
    double peak = 0.0;
    const int steps = StepUntil([&] {
        if (VortexList.empty()) return true;
        const EffectRecord& e = VortexList[0];
        EXPECT_GE(e.kindData[3], 0.1);
        EXPECT_LE(e.kindData[3], lastTurnSpeed);
        lastTurnSpeed = e.kindData[3];
        peak = std::max(peak, e.scale);
        EXPECT_LE(e.alpha, 255.0);
        return false;
    });
    // From turn -1 to 5.28 at 0.2 slowing to 0.1 per unit.
    EXPECT_GE(steps, 32);
    EXPECT_LE(steps, 64);
    EXPECT_GT(peak, 0.3) << "the ring swells above its base size";
}

TEST_F(LevelEffects, BombBlastWalksItsNineStagesThenEnds) {
    manager.SpawnBombField(400, 400);
    const int first = StepUntil([] { return !BombField2List.empty(); });
    // The first field lives 35 units; the second takes over in the same step and fires its first
    // stage at once: (-80, 0) and (0, -80), four splinters each.
    EXPECT_EQ(first, 36);
    EXPECT_TRUE(BombFieldList.empty());
    size_t splinters = 0;
    for (const EffectList& list : BombSplinterLists) splinters += list.size();
    EXPECT_EQ(splinters, 8u);
    for (const EffectList& list : BombSplinterLists)
        for (const EffectRecord& e : list) {
            const bool left = std::abs(e.startX - 320.0) < 1e-9 && std::abs(e.startY - 400.0) < 1e-9;
            const bool up = std::abs(e.startX - 400.0) < 1e-9 && std::abs(e.startY - 320.0) < 1e-9;
            EXPECT_TRUE(left || up) << e.startX << "," << e.startY;
        }
    // Each later stage waits for its timer to pass 13 again; the ninth ends the field.
    const int rest = StepUntil([] { return BombField2List.empty(); });
    EXPECT_EQ(rest, 8 * 14);
}

TEST_F(LevelEffects, FloorFoamOfAFullHoleEndsWhenTheHoleStartsToRefill) {
    WriteTile(LevelGrid, 10, 11, tile::Brick);
    WriteCell(HoleDepthGrid, 10, 10, 40);
    manager.SpawnEdgeFoam(10, 10, 40.0, 1);
    ASSERT_EQ(EdgeFoamList.size(), 8u);
    manager.Update();
    EXPECT_EQ(EdgeFoamList.size(), 8u);
    WriteCell(HoleDepthGrid, 10, 10, 39);
    manager.Update();
    EXPECT_TRUE(EdgeFoamList.empty());
}

TEST_F(LevelEffects, WallFoamEndsWhenTheNeighbourDigsPastIt) {
    WriteTile(LevelGrid, 9, 10, tile::HoleOpen);
    manager.SpawnEdgeFoam(10, 10, 20.0, 0);  // the left wall only
    ASSERT_EQ(EdgeFoamList.size(), 1u);
    WriteCell(HoleDepthGrid, 10, 10, 25);
    WriteCell(HoleDepthGrid, 9, 10, 15);
    manager.Update();
    EXPECT_EQ(EdgeFoamList.size(), 1u) << "the neighbour is still above the foam";
    WriteCell(HoleDepthGrid, 9, 10, 25);
    manager.Update();
    EXPECT_TRUE(EdgeFoamList.empty());
}

TEST_F(LevelEffects, FallingRecordsNeverFallFasterThanTheirLimit) {
    manager.SpawnSplinterIce(400, 100);
    manager.SpawnLeaves(400, 100, 3);
    manager.SpawnDust(400, 100);
    StepUntil([] {
        auto check = [](const EffectList& list) {
            for (const EffectRecord& e : list) EXPECT_LE(e.motion[1], e.motion[3] + 1e-12);
        };
        for (const EffectList& l : IceSplinterLists) check(l);
        for (const EffectList& l : LeafLists) check(l);
        check(BigLeafList);
        check(DustList);
        return CountLevelEffects() == 0;
    });
    EXPECT_EQ(CountLevelEffects(), 0u);
}

TEST_F(LevelEffects, EveryKindEndsAndTheListsStayBoundedUnderSteadySpawning) {
    // A floor of brick and a standing hole keep the hole foams alive while the hole stands.
    for (int c = 0; c < kGridColumns; ++c) WriteTile(LevelGrid, c, 11, tile::Brick);
    size_t most = 0;
    for (int step = 0; step < 4000; ++step) {
        StepTime = step % 3 == 0 ? 0.25 : (step % 3 == 1 ? 1.0 : 0.6);
        if (step % 25 == 0) {
            const int x = 40 + (step * 37) % 1500, y = 100 + (step * 53) % 1000;
            manager.SpawnEdgeFoam(step % 40, 10, 20.0, step % 5);
            manager.SpawnFoam(step % 40, 10, 20.0, step % 2);
            manager.SpawnGemStar(x, y);
            manager.SpawnMonsterStar(x, y);
            manager.SpawnVortex(x, y, step % 11);
            manager.SpawnLeaves(x, y, step % 11);
            manager.SpawnTeleportWave(x, y);
            manager.SpawnExitWave(x, y);
            manager.SpawnLifeWave(x, y);
            manager.SpawnHeroWave(x, y);
            manager.SpawnSmallStars(x, y);
            manager.SpawnSmallStars4(x, y);
            manager.SpawnDust(x, y);
            manager.SpawnBombField(x, y);
            manager.SpawnSplinterIce(x, y);
        }
        manager.Update();
        manager.DrawLists(0);
        most = std::max(most, CountLevelEffects());
    }
    EXPECT_LT(most, 3000u);
    StepTime = 1.0;
    const int drained = StepUntil([] { return CountLevelEffects() == 0; }, 1000);
    EXPECT_GT(drained, 0) << "some record never ends";
}

}  // namespace
