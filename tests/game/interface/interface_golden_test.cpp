// Golden pictures of the interface: the status bar of each world, and the pause, level map,
// level-completed and game-over panels at rest.
#include "interface_fixture.h"

#include "support/golden.h"

namespace {

using namespace interface_test;

void SetStatus() {
    LevelIndex = 2;
    GemsLeft = 4;
    GemsLeftChanged = 0;
    GemsCounterScale = 1.0;
    Score = 123;
    Lives = 3;
    HeldItem = 0;
}

TEST_F(InterfaceTest, TheStatusBarOfEachWorld) {
    for (int world = 0; world < 3; ++world) {
        WorldIndex = world;
        SetStatus();
        ui = std::make_unique<GameInterface>();
        Start();
        FadeIn();
        const std::vector<uint32_t> screen = Screen();
        const std::vector<uint32_t> bar(screen.begin() + 536 * 800, screen.end());
        EXPECT_TRUE(testsupport::MatchesGolden("game/interface/status_bar_world" + std::to_string(world + 1) + ".png",
                                               bar.data(), 800, 64))
            << world;
    }
}

TEST_F(InterfaceTest, TheScoreKeepsSixDigitsAndGrowsPastThem) {
    // The score's counter rolls to what was drawn last: its newest snapshot, once it has rolled.
    const struct {
        int score;
        const char16_t* shown;
    } cases[] = {{123, u"000123"}, {0, u"000000"}, {999999, u"999999"}, {1234567, u"1234567"}};
    Start();
    for (const auto& c : cases) {
        Score = c.score;
        Frames(30);
        ASSERT_FALSE(ui->scoreCounter.snapshots.empty());
        EXPECT_EQ(ui->scoreCounter.snapshots.back(), c.shown);
    }
}

TEST_F(InterfaceTest, TheGemsCounterSwellsAndShrinksBack) {
    Start();
    GemsCounterScale = 1.0;
    GemsLeftChanged = 1;
    const double rising[] = {1.2, 1.4, 1.6, 1.8};
    for (double s : rising) {
        Frame();
        EXPECT_NEAR(GemsCounterScale, s, 1e-9);
    }
    // Five steps of 0.2 reach 2.0 only up to rounding: by the sixth it is held at 2.0.
    ASSERT_TRUE(FramesUntil([] { return GemsLeftChanged == 0; }, 2));
    EXPECT_EQ(GemsCounterScale, 2.0);
    Frame();
    EXPECT_NEAR(GemsCounterScale, 1.9, 1e-9);
    GameFrameTime = 0.0;  // paused: no change
    Frames(3);
    EXPECT_NEAR(GemsCounterScale, 1.9, 1e-9);
    GameFrameTime = 5.0;
    Frames(3);
    EXPECT_DOUBLE_EQ(GemsCounterScale, 1.0);
}

TEST_F(InterfaceTest, ThePausePanel) {
    SetStatus();
    Start();
    OpenPause();
    Frames(40);
    const std::vector<uint32_t> screen = Screen();
    EXPECT_TRUE(testsupport::MatchesGolden("game/interface/pause_panel.png", screen.data(), 800, 600));
}

TEST_F(InterfaceTest, TheLevelMap) {
    SetStatus();
    Start();
    FadeIn();
    Tap(kKey1);  // the default map key
    ASSERT_TRUE(ui->mapOpen);
    ASSERT_TRUE(FramesUntil([&] { return ui->mapPanel->shown == 1; }));
    Frames(20);
    EXPECT_EQ(ui->captionAlpha, 255.0);
    EXPECT_EQ(ui->mapAlpha, 255.0);
    const std::vector<uint32_t> screen = Screen();
    EXPECT_TRUE(testsupport::MatchesGolden("game/interface/level_map.png", screen.data(), 800, 600));
}

TEST_F(InterfaceTest, TheLevelMapShowsTheHeroAndTheGemsWhereTheyAre) {
    Start();
    FadeIn();
    Tap(kKey1);
    ASSERT_TRUE(FramesUntil([&] { return ui->mapPanel->shown == 1; }));
    Frames(20);
    // The three passes leave the hero's layer in the preview; the gems' layer is the markers.
    EXPECT_EQ(ui->levelPreview.PreviewTiles, HeroMarkerGrid);
    EXPECT_EQ(ui->levelPreview.PreviewGems, GemMarkerGrid);
}

TEST_F(InterfaceTest, TheLevelCompletedPanel) {
    SetStatus();
    Start();
    FadeIn();
    LevelComplete = 1;
    ASSERT_TRUE(FramesUntil([&] { return ui->completedPanel->shown == 1; }));
    Frames(10);
    const std::vector<uint32_t> screen = Screen();
    EXPECT_TRUE(testsupport::MatchesGolden("game/interface/level_completed.png", screen.data(), 800, 600));
}

TEST_F(InterfaceTest, TheGameOverPanel) {
    SetStatus();
    Lives = 0;
    Start();
    FadeIn();
    GameOver = 1;
    ASSERT_TRUE(FramesUntil([&] { return ui->gameOverPanel->shown == 1; }));
    Frames(10);
    const std::vector<uint32_t> screen = Screen();
    EXPECT_TRUE(testsupport::MatchesGolden("game/interface/game_over.png", screen.data(), 800, 600));
}

TEST_F(InterfaceTest, ThePressAnyKeyTextBlinksOnceThePanelRests) {
    Start();
    FadeIn();
    LevelComplete = 1;
    Frame();
    Frame();
    EXPECT_EQ(ui->blinkValue, 255.0);  // still growing: drawn with the panel
    EXPECT_EQ(ui->blinkSpeed, -20.0);
    ASSERT_TRUE(FramesUntil([&] { return ui->completedPanel->scale == 1.0; }));
    EXPECT_EQ(ui->blinkValue, 235.0);  // the frame that came to rest blinked once
    Frames(11);  // 235 - 220 = 15, then below 0: turns at 1
    EXPECT_EQ(ui->blinkValue, 15.0);
    Frame();
    EXPECT_EQ(ui->blinkValue, 1.0);
    EXPECT_EQ(ui->blinkSpeed, 20.0);
    Frames(18);  // 1 + 360 passes 355: turns at 354
    EXPECT_EQ(ui->blinkValue, 354.0);
    EXPECT_EQ(ui->blinkSpeed, -20.0);
}

TEST_F(InterfaceTest, TheInterfaceDimsWithTheFadeOnlyWhenAsked) {
    SetStatus();
    Start();
    Frames(25);  // half faded in
    const uint32_t bright = Screen()[size_t(570 * 800 + 80)];
    ui->DimWithFade = 1;
    Frame();
    const uint32_t dim = Screen()[size_t(570 * 800 + 80)];
    EXPECT_LT(dim & 0xFF00, bright & 0xFF00);
    EXPECT_EQ(BrightnessPercent, 100.0);
}

}  // namespace
