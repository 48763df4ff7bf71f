// Every effect kind fired once on a plain background from the demo art, drawn a few steps later
// in the manager's order, blends and all, and compared with its golden frame.
#include "effects_fixture.h"

#include "engine/core/settings.h"
#include "engine/renderer/renderer.h"
#include "platform/gfx/font.h"
#include "platform/os/message_box.h"
#include "support/golden.h"
#include "support/test_support.h"

namespace {

class EffectGoldens : public LevelEffects {
protected:
    void SetUp() override {
        LevelEffects::SetUp();
        cwd = std::make_unique<testsupport::ScopedCwd>(testsupport::GameDir());
        FullScreen = 0;
        BrightnessPercent = 100.0;
        platform::gfx::testing::SetSystemFontsEnabled(false);
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
        platform::ClearRecordedMessageBoxes();
        ASSERT_EQ(bank.LoadHeroResources(), 0);
        EXPECT_TRUE(platform::RecordedMessageBoxes().empty());
        CameraX = CameraY = 0.0;
    }
    void TearDown() override {
        bank.ReleaseTextures();
        MainRenderer.Cleanup();
        LevelEffects::TearDown();
    }
    // Steps the manager as the scene does, then renders one frame over a dark blue ground.
    void StepAndDraw(int steps) {
        for (int i = 0; i < steps; ++i) {
            manager.Update();
            manager.DrawLists(0);
        }
        manager.sprite.BeginScene();
        manager.sprite.Clear(0xFF203040u);
        FreezeAnimations = 1;
        manager.DrawLists(0);
        FreezeAnimations = 0;
        manager.sprite.EndScene();
    }
    ::testing::AssertionResult Matches(const std::string& name) {
        std::vector<uint32_t> frame(pd3dDevice->BackBuffer(), pd3dDevice->BackBuffer() + 800 * 600);
        for (uint32_t& p : frame) p |= 0xFF000000u;
        return testsupport::MatchesGolden("game/effects/" + name + ".png", frame.data(), 800, 600);
    }

    std::unique_ptr<testsupport::ScopedCwd> cwd;
    GameResources bank;
};

TEST_F(EffectGoldens, EveryKindAFewStepsAfterItWasFired) {
    // A brick floor under two holes keeps their foam standing.
    for (int c = 1; c <= 3; ++c) WriteTile(LevelGrid, c, 3, tile::Brick);
    WriteTile(LevelGrid, 1, 2, tile::Brick);
    WriteTile(LevelGrid, 3, 2, tile::Brick);
    WriteCell(HoleDepthGrid, 2, 2, 40);
    manager.SpawnEdgeFoam(2, 2, 40.0, 0);
    manager.SpawnEdgeFoam(2, 2, 40.0, 1);
    manager.SpawnFoam(2, 2, 30.0, 0);
    manager.SpawnGemStar(300, 100);
    manager.SpawnMonsterStar(500, 100);
    manager.SpawnVortex(650, 100, 1);
    manager.SpawnLeaves(100, 300, 7);
    manager.SpawnTeleportWave(300, 300);
    manager.SpawnExitWave(500, 300);
    manager.SpawnLifeWave(650, 300);
    manager.SpawnHeroWave(100, 480);
    manager.SpawnSmallStars(250, 480);
    manager.SpawnSmallStars4(350, 480);
    manager.SpawnDust(470, 480);
    manager.SpawnSplinterIce(600, 480);
    manager.SpawnBombField(720, 480);
    StepAndDraw(6);
    EXPECT_TRUE(Matches("kinds_after_6_steps"));
    StepAndDraw(14);
    EXPECT_TRUE(Matches("kinds_after_20_steps"));
}

TEST_F(EffectGoldens, BombBlastAcrossItsStages) {
    manager.SpawnBombField(400, 300);
    StepAndDraw(36 + 30);
    EXPECT_TRUE(Matches("bomb_blast_stages"));
}

}  // namespace
