// The in-game interface driven by scripted keys, mouse and controller: pause and its buttons,
// help, the level map, the result panels, the tutorial, the fades and the hand-over flags.
#include "interface_fixture.h"

namespace {

using namespace interface_test;

TEST_F(InterfaceTest, EscapeWaitsForTheFadeInThenPausesTheGame) {
    Start();
    ASSERT_EQ(ui->FadePercent, 0.0);
    // The two frames of this tap take the fade only to 4 percent, so the key is dropped and not
    // kept for later.
    Tap(kEsc);
    EXPECT_FALSE(ui->pauseOpen);
    EXPECT_EQ(GamePaused, 0);
    sounds::gameover2->Play(false, 0, 0, true);  // something playing when the game pauses
    FadeIn();
    EXPECT_EQ(::FadePercent, 100.0);
    Tap(kEsc);
    EXPECT_TRUE(ui->pauseOpen);
    EXPECT_EQ(GamePaused, 1);
    EXPECT_EQ(CursorX, 400);
    EXPECT_EQ(CursorY, 220);
    // The count is 1 although the escape sound is going too: playing sounds are paused first and
    // the escape sound starts afterwards. The other order would give 2.
    EXPECT_EQ(PausedPlaybacks(), 1);
    EXPECT_TRUE(Playing(sounds::esc));
    EXPECT_EQ(ui->OpenPanelName(), "pause");
}

TEST_F(InterfaceTest, ThePauseButtonsAnswerOnlyOnceContinueHasFadedIn) {
    Start();
    FadeIn();
    Tap(kEsc);
    Tap(kEnter);  // the panel is still opening
    EXPECT_FALSE(ui->pausePanel->closing);
    // A panel at rest is not enough. "GameContinue" is still fading in below 255, and Enter stays
    // without effect until PauseReady holds.
    ASSERT_TRUE(FramesUntil([&] { return ui->pausePanel->shown == 1; }));
    EXPECT_LT(ui->pauseButtons[0]->appearAlpha, 255.0);
    Tap(kEnter);
    EXPECT_FALSE(ui->pausePanel->closing);
    ASSERT_TRUE(FramesUntil([&] { return ui->PauseReady(); }));
    Tap(kEnter);  // on "GameContinue", where the pause put the cursor
    EXPECT_TRUE(ui->pausePanel->closing);
    EXPECT_TRUE(Playing(sounds::clickbutton));
    // The game stays paused while the panel closes and is let go when pauseOpen drops.
    EXPECT_EQ(GamePaused, 1);
    ASSERT_TRUE(FramesUntil([&] { return !ui->pauseOpen; }));
    EXPECT_EQ(GamePaused, 0);
    EXPECT_EQ(RestartRequest, 0);
}

TEST_F(InterfaceTest, ClosingThePauseResumesThePausedSounds) {
    Start();
    sounds::gameover2->Play(false, 0, 0, true);
    OpenPause();
    EXPECT_EQ(PausedPlaybacks(), 1);
    Tap(kEsc);
    ASSERT_TRUE(FramesUntil([&] { return !ui->pauseOpen; }));
    EXPECT_EQ(PausedPlaybacks(), 0);
    EXPECT_TRUE(Playing(sounds::gameover2));
}

TEST_F(InterfaceTest, TheSelectionWrapsAndCarriesTheCursor) {
    Start();
    OpenPause();
    // Five buttons, 30 pixels apart: up from 0 wraps to 4, which puts the cursor at 220 + 30 * 4 =
    // 340, and down from 4 returns to 0. Right steps like down and left like up.
    const struct {
        uint8_t key;
        int selection;
    } steps[] = {{kUp, 4}, {kUp, 3}, {kDown, 4}, {kDown, 0}, {kRight, 1}, {kRight, 2}, {kLeft, 1}, {kLeft, 0}};
    for (const auto& s : steps) {
        Tap(s.key);
        EXPECT_EQ(ui->pausePanel->selection, s.selection);
        EXPECT_EQ(CursorX, 400);
        EXPECT_EQ(CursorY, 220 + 30 * s.selection);
    }
}

TEST_F(InterfaceTest, RestartAsksTheSceneAndKeepsTheGamePausedUntilTheLevelRestarts) {
    Start();
    OpenPause();
    Tap(kDown);
    Tap(kEnter);
    EXPECT_EQ(RestartRequest, 1);
    EXPECT_TRUE(ui->pausePanel->closing);
    // The test plays the scene's part here. With RestartState at 1 the closing panel leaves the
    // game paused and the fade runs down; reaching 0 turns the state to 2, the sign that the level
    // can be rebuilt.
    RestartState = 1;  // the scene takes it as the hero's death
    ASSERT_TRUE(FramesUntil([&] { return !ui->pauseOpen; }));
    EXPECT_EQ(GamePaused, 1);
    ASSERT_TRUE(FramesUntil([&] { return RestartState == 2; }));
    EXPECT_EQ(ui->FadePercent, 0.0);
    ui->Reset();  // the driver rebuilds the level
    EXPECT_EQ(GamePaused, 0);
}

TEST_F(InterfaceTest, TheLevelMapButtonOpensTheMapOnceThePauseHasGone) {
    Start();
    OpenPause();
    Tap(kDown);
    Tap(kDown);
    Tap(kEnter);
    EXPECT_EQ(ui->LevelMapRequested, 1);
    // The request outlives the closing pause panel, and the map opens in the frame in which
    // pauseOpen drops. Play therefore gets no unpaused frame between the two panels.
    ASSERT_TRUE(FramesUntil([&] { return !ui->pauseOpen; }, 100));
    EXPECT_TRUE(ui->mapOpen);  // the same frame
    EXPECT_EQ(GamePaused, 1);
    EXPECT_EQ(ui->OpenPanelName(), "map");
    ASSERT_TRUE(FramesUntil([&] { return ui->mapPanel->shown == 1; }));
    Click();  // the mouse does not close the map
    Click(1);
    EXPECT_FALSE(ui->mapPanel->closing);
    Tap(kSpace);
    EXPECT_TRUE(ui->mapPanel->closing);
    ASSERT_TRUE(FramesUntil([&] { return !ui->mapOpen; }));
    EXPECT_EQ(GamePaused, 0);
}

TEST_F(InterfaceTest, TheMapKeysFollowTheirRules) {
    // Written before Start so that the interface finds these keys: 50 opens the map during play,
    // 37 is the alternate.
    testsupport::WriteText(home.path() / "Controls.ini", "[CONTROLS]\r\nMap=50\r\nAltMap=37\r\n");
    Start();
    FadeIn();
    Tap(50);
    EXPECT_TRUE(ui->mapOpen);
    ASSERT_TRUE(FramesUntil([&] { return ui->mapPanel->shown == 1; }));
    PadButton(3);  // any controller button closes it
    ASSERT_TRUE(FramesUntil([&] { return !ui->mapOpen; }));
    // Over the level-completed panel only the alternate key opens the map.
    LevelComplete = 1;
    Frame();
    ASSERT_TRUE(ui->completedOpen);
    // The same key opened the map a moment ago, so it is the completed panel that blocks it here.
    Tap(50);
    EXPECT_FALSE(ui->mapOpen);
    Tap(37);
    EXPECT_TRUE(ui->mapOpen);
}

TEST_F(InterfaceTest, HelpOpensAfterThePauseAndEscapeClosesItWithoutPausing) {
    Start();
    OpenPause();
    for (int i = 0; i < 3; ++i) Tap(kDown);
    Tap(kEnter);
    EXPECT_EQ(ui->HelpRequested, 1);
    ASSERT_TRUE(FramesUntil([&] { return ui->helpOpen == 1; }, 100));
    EXPECT_FALSE(ui->pauseOpen);
    EXPECT_EQ(CursorX, 400);
    EXPECT_EQ(CursorY, 450);
    EXPECT_EQ(ui->HelpRequested, 0);
    EXPECT_EQ(GamePaused, 1);
    ASSERT_TRUE(FramesUntil([&] { return ui->HelpReady(); }));
    // One Escape must do one thing: close the help. If the tap also reached the pause, the pause
    // panel would open over the closing help.
    Tap(kEsc);
    EXPECT_TRUE(ui->helpPanel->closing);
    EXPECT_FALSE(ui->pauseOpen);
    ASSERT_TRUE(FramesUntil([&] { return !ui->helpOpen; }));
    EXPECT_EQ(GamePaused, 0);
    EXPECT_FALSE(ui->pauseOpen);
}

TEST_F(InterfaceTest, HelpOkClosesTheHelpPanel) {
    Start();
    FadeIn();
    // Sets the request directly instead of going through the pause menu; the next frame takes it
    // up and opens the panel.
    ui->HelpRequested = 1;
    Frame();
    ASSERT_TRUE(FramesUntil([&] { return ui->HelpReady(); }));
    Tap(kEnter);  // the cursor stands on "GameHelpOk"
    EXPECT_TRUE(ui->helpPanel->closing);
    EXPECT_TRUE(Playing(sounds::clickbutton));
}

TEST_F(InterfaceTest, MainMenuFadesOutAndHandsPlayBackToTheMenu) {
    Start();
    OpenPause();
    Tap(kUp);  // to "GameMainMenu"
    Tap(kEnter);
    EXPECT_EQ(ui->QuitAfterClose, 1);
    // The fade-out waits until the panel is fully transparent and starts in the frame after. From
    // 100 at 2 per frame it needs 50 frames, which fits the limit of 80 below.
    ASSERT_TRUE(FramesUntil([&] { return ui->pausePanel->alpha == 0.0; }));
    Frame();
    EXPECT_EQ(ui->DimWithFade, 1);
    EXPECT_EQ(ui->FadeTarget, 0.0);
    EXPECT_EQ(QuitToMenuRequested, 0);
    ASSERT_TRUE(FramesUntil([&] { return QuitToMenuRequested == 1; }, 80));
    EXPECT_EQ(MenuLoadPending, 1);
    EXPECT_EQ(ui->FadePercent, 0.0);
    EXPECT_TRUE(ui->pauseOpen);  // the game stays paused until the driver leaves play
    EXPECT_EQ(GamePaused, 1);
}

TEST_F(InterfaceTest, ACompletedLevelShowsItsPanelThenAsksForTheNextLevel) {
    Start();
    FadeIn();
    // Started only so that the check below can show that completing the level stops it.
    sounds::gameover2->Play(false, 0, 0, true);
    // GameFrameTime stays at 1 in this test, so the unchanged 10 shows that the finished level
    // itself stops the play clock, not a timer giving no time.
    GameTime = 10.0;
    LevelComplete = 1;
    Frame();
    EXPECT_TRUE(ui->completedOpen);
    EXPECT_EQ(ui->OpenPanelName(), "completed");
    EXPECT_TRUE(Playing(sounds::levelcompleted));
    EXPECT_FALSE(Playing(sounds::gameover2));  // every other sound stopped
    EXPECT_EQ(GameTime, 10.0);
    Tap(kEsc);  // no pause over a finished level
    EXPECT_FALSE(ui->pauseOpen);
    Tap(kSpace);  // not yet at rest: no effect
    EXPECT_FALSE(ui->completedPanel->closing);
    ASSERT_TRUE(FramesUntil([&] { return ui->completedPanel->shown == 1; }));
    EXPECT_EQ(GameTime, 10.0);
    EXPECT_EQ(NextLevelRequested, 0);
    Tap(kSpace);
    EXPECT_TRUE(ui->completedPanel->closing);
    ASSERT_TRUE(FramesUntil([&] { return NextLevelRequested == 1; }));
    EXPECT_EQ(ui->FadePercent, 0.0);
    EXPECT_FALSE(ui->completedOpen);
    EXPECT_EQ(QuitToMenuRequested, 0);
    // The driver starts the next level of the pack.
    NextLevelRequested = 0;
    LevelIndex = 6;
    ui->Reset();
    EXPECT_EQ(LevelComplete, 0);
    FadeIn();
    EXPECT_EQ(ui->OpenPanelName(), "");
}

TEST_F(InterfaceTest, AKeyHeldWhenTheCompletedPanelComesToRestClosesIt) {
    Start();
    FadeIn();
    LevelComplete = 1;
    platform::OnKeyboardKey(kSpace, true);
    // The key is held, not tapped, so its being down is enough once the panel rests. The condition
    // is checked before each frame, so the loop stops right after the first closing step.
    ASSERT_TRUE(FramesUntil([&] { return ui->completedPanel->closing == 1; }));
    // Closed in the frame after it came to rest, which already takes one closing step.
    EXPECT_EQ(ui->completedPanel->alpha, 240.0);
    platform::OnKeyboardKey(kSpace, false);
}

TEST_F(InterfaceTest, TheHerosMouseButtonClosesTheCompletedPanel) {
    Start();
    FadeIn();
    LevelComplete = 1;
    ASSERT_TRUE(FramesUntil([&] { return ui->completedPanel->shown == 1; }));
    // Written straight into the mouse state the hero uses, without a device event. It is a global
    // that SetUp does not clear, so the test puts it back to 0 at the end.
    PlayMouse.buttons[0] = platform::kDown;  // as the hero read it this step
    Frame();
    EXPECT_TRUE(ui->completedPanel->closing);
    PlayMouse.buttons[0] = 0;
}

TEST_F(InterfaceTest, OnTheLastLevelThePlayDimsWithTheFade) {
    // Set before Start; one frame is then enough to turn the dimming on, long before the level is
    // completed.
    AtLastLevel = 1;
    Start();
    Frame();
    EXPECT_EQ(ui->DimWithFade, 1);
    LevelComplete = 1;
    ASSERT_TRUE(FramesUntil([&] { return ui->completedPanel->shown == 1; }));
    Tap(kEnter);
    ASSERT_TRUE(FramesUntil([&] { return NextLevelRequested == 1; }));
    EXPECT_EQ(BrightnessPercent, 100.0);  // the dimming ends with each drawing
}

TEST_F(InterfaceTest, GameOverShowsItsPanelThenReturnsToTheMenu) {
    Start();
    FadeIn();
    GameOver = 1;
    Frame();
    EXPECT_TRUE(ui->gameOverOpen);
    // Either sound will do here, since the choice is random; the next test pins it down by seed.
    EXPECT_TRUE(Playing(sounds::gameover) || Playing(sounds::gameover2));
    ASSERT_TRUE(FramesUntil([&] { return ui->gameOverPanel->shown == 1; }));
    PadButton(7);
    EXPECT_TRUE(ui->gameOverPanel->closing);
    ASSERT_TRUE(FramesUntil([&] { return QuitToMenuRequested == 1; }));
    EXPECT_EQ(MenuLoadPending, 1);
    EXPECT_EQ(ui->DimWithFade, 1);
    EXPECT_FALSE(ui->gameOverOpen);
    EXPECT_EQ(NextLevelRequested, 0);
}

TEST_F(InterfaceTest, TheGameOverSoundIsDrawnFromTheGenerator) {
    // rand() % 2 picks the sound: seeds whose first number is even and odd give both.
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        // Draws the first number to learn the expected sound, then seeds again so that the
        // interface draws that same number. This holds only while building and starting the
        // interface draw nothing themselves.
        platform::SRand(seed);
        const bool second = platform::Rand() % 2 == 1;
        platform::SRand(seed);
        ui = std::make_unique<GameInterface>();
        Start();
        GameOver = 1;
        Frame();
        // Asking also takes over the playback it finds, so the sound of one seed is not still
        // heard when the next is checked.
        EXPECT_EQ(Playing(sounds::gameover2), second) << seed;
        EXPECT_EQ(Playing(sounds::gameover), !second) << seed;
        GameOver = 0;
    }
}

TEST_F(InterfaceTest, TheTutorialClosesWhenTheHeroDiesAndReturnsAfterTheRestart) {
    AtFirstPack = 1;
    LevelIndex = 1;
    Start();
    Frames(10);
    EXPECT_FALSE(ui->tutorialOpen);  // not before the fade-in is complete
    // FadeIn returns as soon as the fade stands at 100; the tutorial opens in the frame after
    // that, hence the extra Frame.
    FadeIn();
    Frame();
    EXPECT_TRUE(ui->tutorialOpen);
    EXPECT_EQ(ui->OpenPanelName(), "tutorial");
    ASSERT_TRUE(FramesUntil([&] { return ui->tutorialPanel->shown == 1; }));
    EXPECT_TRUE(ui->TutorialWanted);  // wanted again every frame while the level may show it
    HeroDead = 1;
    Frame();
    EXPECT_TRUE(ui->tutorialPanel->closing);
    EXPECT_FALSE(ui->TutorialWanted);
    ASSERT_TRUE(FramesUntil([&] { return !ui->tutorialOpen; }));
    RestartState = 1;
    ASSERT_TRUE(FramesUntil([&] { return RestartState == 2; }));
    // The hero must be alive again before the new run, because a dead hero keeps the tutorial
    // unwanted. RestartState goes back to 0 so that the fade can rise again.
    HeroDead = 0;
    RestartState = 0;
    ui->Reset();
    EXPECT_FALSE(ui->tutorialOpen);
    FadeIn();
    Frame();
    EXPECT_TRUE(ui->tutorialOpen);
}

TEST_F(InterfaceTest, TheTutorialLevelsDependOnTheSet) {
    // Levels count from 0. Levels 1, 2 and 6 appear for both sets with opposite answers, which
    // shows that the set decides and not the level alone.
    const struct {
        int kids, level;
        bool tutorial;
    } cases[] = {{0, 0, true}, {0, 1, true}, {0, 2, false}, {0, 3, true}, {0, 6, true}, {0, 8, true},
                 {0, 9, false}, {1, 0, true}, {1, 1, false}, {1, 2, true}, {1, 4, true}, {1, 6, false}};
    for (const auto& c : cases) {
        KidsSetActive = uint8_t(c.kids);
        AtFirstPack = 1;
        LevelIndex = c.level;
        ui = std::make_unique<GameInterface>();
        Start();
        FadeIn();
        Frame();
        EXPECT_EQ(bool(ui->tutorialOpen), c.tutorial) << "kids " << c.kids << " level " << c.level;
    }
    // The kids' set is still active from the last case, and its level 0 did show a tutorial above,
    // so the pack flag is what makes the difference.
    AtFirstPack = 0;
    LevelIndex = 0;
    ui = std::make_unique<GameInterface>();
    Start();
    FadeIn();
    Frame();
    EXPECT_FALSE(ui->tutorialOpen);  // only the first pack has tutorials
}

TEST_F(InterfaceTest, AnOpenTutorialClosesWhenThePauseOpens) {
    AtFirstPack = 1;
    LevelIndex = 0;
    Start();
    FadeIn();
    Frame();
    ASSERT_TRUE(ui->tutorialOpen);
    Tap(kEsc);
    EXPECT_TRUE(ui->tutorialPanel->closing);
}

TEST_F(InterfaceTest, TheFadeMovesTwoPercentPerTimeUnit) {
    Start();
    // 10 frames at 2 each give 20. With a frame time of 7 a frame adds 14, so six more would reach
    // 20 + 84 = 104, which is held at 100.
    Frames(10);
    EXPECT_DOUBLE_EQ(ui->FadePercent, 20.0);
    EXPECT_DOUBLE_EQ(::FadePercent, 20.0);
    UiFrameTime = 7.0;
    Frames(6);
    EXPECT_EQ(ui->FadePercent, 100.0);  // held at the target
    UiFrameTime = 1.0;
    RestartState = 1;
    Frames(25);
    EXPECT_DOUBLE_EQ(ui->FadePercent, 50.0);
    // Halfway down the restart is still merely asked for; the state moves to 2 when the fade
    // arrives at 0, and the further frames leave the fade there.
    EXPECT_EQ(RestartState, 1);
    Frames(25);
    EXPECT_EQ(ui->FadePercent, 0.0);
    EXPECT_EQ(RestartState, 2);
    Frames(3);
    EXPECT_EQ(ui->FadePercent, 0.0);
}

TEST_F(InterfaceTest, PlayTimeStandsStillWhilePaused) {
    Start();
    FadeIn();
    GameTime = 0.0;
    Frames(4);
    EXPECT_DOUBLE_EQ(GameTime, 4.0);
    // The test sets this by hand because no timer runs here. The tap and the five frames make
    // seven frames; with a frame time of 1 the clock would read 11.
    GameFrameTime = 0.0;  // the timer gives play no time while paused
    Tap(kEsc);
    Frames(5);
    EXPECT_DOUBLE_EQ(GameTime, 4.0);
}

TEST_F(InterfaceTest, TheControllerPausesNavigatesAndClicks) {
    Start();
    FadeIn();
    PadButton(9);  // "JoyESC"
    ASSERT_TRUE(ui->pauseOpen);
    ASSERT_TRUE(FramesUntil([&] { return ui->PauseReady(); }));
    // The selection moves when the stick returns to the centre, not when it is pushed, so holding
    // it down does not run through the buttons.
    platform::OnJoystickAxis(1, 32767);  // the stick down, then back
    Frame();
    EXPECT_EQ(ui->pausePanel->selection, 0);
    platform::OnJoystickAxis(1, 0);
    Frame();
    EXPECT_EQ(ui->pausePanel->selection, 1);
    EXPECT_EQ(CursorY, 250);
    platform::OnJoystickAxis(1, -32768);
    Frame();
    platform::OnJoystickAxis(1, 0);
    Frame();
    EXPECT_EQ(ui->pausePanel->selection, 0);
    PadButton(1);  // "JoyDigRight" let go: a click at the cursor, on "GameContinue"
    EXPECT_TRUE(ui->pausePanel->closing);
    EXPECT_EQ(RestartRequest, 0);
}

TEST_F(InterfaceTest, ControllerButtonsOutsideTheRecordAreNeverDown) {
    // 500 and -1 lie far outside and just below the button record, and 128 is the first index past
    // its end.
    JoyESC = 500;
    JoyDigLeft = -1;
    JoyDigRight = 128;
    Start();
    // The fade must be complete first: before that a pause would be refused anyway and the test
    // would prove nothing.
    FadeIn();
    for (int b = 0; b < 32; ++b) PadButton(b);
    EXPECT_FALSE(ui->pauseOpen);
}

TEST_F(InterfaceTest, ThePausedMouseMovesTheCursorAndClicks) {
    Start();
    OpenPause();
    // Mouse movement counts double: 400 - 600 is held at 0, and 220 + 200 gives 420. From the far
    // corner, (-200, -190) likewise leads to 800 - 400 = 400 and 600 - 380 = 220.
    platform::OnMouseMotion(-300, 100);
    Frame();
    EXPECT_EQ(CursorX, 0);  // held at the screen's edge
    EXPECT_EQ(CursorY, 420);
    platform::OnMouseMotion(1000, 1000);
    Frame();
    EXPECT_EQ(CursorX, 800);
    EXPECT_EQ(CursorY, 600);
    platform::OnMouseMotion(-200, -190);  // to (400, 220)
    Frame();
    ASSERT_EQ(CursorX, 400);
    ASSERT_EQ(CursorY, 220);
    Click();
    EXPECT_TRUE(ui->pausePanel->closing);
}

TEST_F(InterfaceTest, AClickBesideTheButtonsDoesNothing) {
    Start();
    OpenPause();
    // The height is that of "GameContinue", so the click misses by its horizontal position alone.
    CursorX = 560;  // right of every caption
    CursorY = 220;
    Click();
    EXPECT_FALSE(ui->pausePanel->closing);
    EXPECT_EQ(RestartRequest, 0);
}

}  // namespace
