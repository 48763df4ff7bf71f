// Loading the in-game interface, its reset for a level (re)start and its release, with the demo
// data and with pieces of it missing.
#include "interface_fixture.h"

#include <filesystem>

namespace {

using namespace interface_test;
namespace fs = std::filesystem;

// The demo game directory with links to its files, so a test may take one away.
struct MirroredInterfaceTest : InterfaceTest {
    // Declared before inGame, so it is destroyed after it: the directory outlives the object that
    // made it current.
    testsupport::TempDir game;
    std::unique_ptr<testsupport::ScopedCwd> inGame;
    // The mirror is built first and entered last. The iterator yields a directory before its
    // contents, so each folder exists by the time a link is put in it. A link stores its target as
    // given, so GameDir() has to be an absolute path for the links to resolve.
    void SetUp() override {
        InterfaceTest::SetUp();
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(testsupport::GameDir())) {
            const fs::path target = game.path() / fs::relative(e.path(), testsupport::GameDir());
            // Folders are made for real and only files are links, so removing an entry takes away
            // the link and leaves the shared demo file alone.
            if (e.is_directory())
                fs::create_directories(target);
            else
                fs::create_symlink(e.path(), target);
        }
        inGame = std::make_unique<testsupport::ScopedCwd>(game.path());
    }
    // The base class cleans up while the mirror is still the working directory; only then is that
    // directory left, ahead of its deletion with the fixture.
    void TearDown() override {
        InterfaceTest::TearDown();
        inGame.reset();
    }
    // fs::remove returns false for a path that does not exist, so a misspelt name fails here
    // instead of quietly testing a complete game directory. The ASSERT ends only this helper, not
    // the calling test.
    void Remove(const std::string& relative) { ASSERT_TRUE(fs::remove(game.path() / relative)) << relative; }
    // Every pointer Reset, Update and Draw use.
    void ExpectEveryWidget() {
        for (MenuButton* b : ui->pauseButtons) EXPECT_NE(b, nullptr);
        EXPECT_NE(ui->helpButton, nullptr);
        EXPECT_NE(ui->pausePanel, nullptr);
        EXPECT_NE(ui->helpPanel, nullptr);
        EXPECT_NE(ui->completedPanel, nullptr);
        EXPECT_NE(ui->gameOverPanel, nullptr);
        EXPECT_NE(ui->tutorialPanel, nullptr);
        EXPECT_NE(ui->mapPanel, nullptr);
        // Five pause buttons and the help panel's one.
        EXPECT_EQ(ui->buttonList.size(), 6u);
    }
    // A level's worth of use: fade in, pause, the map, completed.
    void PlayThrough() {
        // Reset comes first because the walk-through relies on a fresh fade and closed panels. The
        // waits after each key let the pause panel open and close before the next input. As the
        // final ASSERT leaves only this function, callers check NextLevelRequested again
        // themselves.
        ui->Reset();
        FadeIn();
        Tap(kEsc);
        Frames(60);
        Tap(kEsc);
        Frames(40);
        LevelComplete = 1;
        Frames(60);
        Tap(kSpace);
        ASSERT_TRUE(FramesUntil([] { return NextLevelRequested == 1; }));
    }
};

TEST_F(InterfaceTest, InitLoadsTheDemoInterfaceWithoutAMessage) {
    Start();
    EXPECT_TRUE(platform::RecordedMessageBoxes().empty());
    // 24 in all. The leading 13 are the ones that drop out when the world has no status bar, as
    // the test with WorldIndex 3 shows.
    EXPECT_EQ(ui->textureList.size(), 13u + 2u + 1u + 1u + 6u + 1u);
    EXPECT_EQ(ui->stripList.size(), 1u);
    for (const TextureRecord& piece : ui->statusPieces) EXPECT_EQ(piece.width, 64);
    const struct {
        const char16_t* caption;
        int x, y;
    } expected[] = {{u"CONTINUE", 400, 220}, {u"RESTART", 400, 250}, {u"LEVEL MAP", 400, 280},
                    {u"HELP", 400, 310},     {u"MAIN MENU", 400, 340}, {u"OK", 400, 450}};
    ASSERT_EQ(ui->buttonList.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        // Only as many characters as the expected caption has are compared, so "OK" checks the
        // first two and whatever follows in the loaded text is ignored.
        EXPECT_EQ(ui->buttonList[i]->text.substr(0, std::char_traits<char16_t>::length(expected[i].caption)),
                  expected[i].caption);
        EXPECT_EQ(ui->buttonList[i]->centreX, expected[i].x);
        EXPECT_EQ(ui->buttonList[i]->centreY, expected[i].y);
        EXPECT_EQ(ui->buttonList[i]->appearAlpha, 0.0);
    }
    EXPECT_EQ(ui->pauseButtons[0], ui->buttonList[0]);
    EXPECT_EQ(ui->helpButton, ui->buttonList[5]);
    EXPECT_EQ(ui->mapKey, 2);  // no Controls.ini in the data folder
    EXPECT_EQ(ui->altMapKey, 2);
    EXPECT_FALSE(ui->pressAnyKeyText.empty());
    EXPECT_NE(ui->pressAnyKeyText, u"PRESS");  // the demo text, not the default
    EXPECT_FALSE(ui->mapCaption.empty());
    EXPECT_EQ(ui->levelPreview.World, 0);
    EXPECT_GE(ui->levelPreview.UsedBounds.firstColumn, 0);
    EXPECT_EQ(ui->cursorAnim.FrameWidth, 32);
    EXPECT_DOUBLE_EQ(ui->cursorAnim.AnimSpeed, 0.25);
}

TEST_F(InterfaceTest, TheMapKeysComeFromTheSavedControls) {
    // Written before Start(), since the keys are read while the interface loads.
    testsupport::WriteText(home.path() / "Controls.ini", "[CONTROLS]\r\nMap=50\r\nAltMap=37\r\n");
    Start();
    EXPECT_EQ(ui->mapKey, 50);
    EXPECT_EQ(ui->altMapKey, 37);
}

TEST_F(InterfaceTest, UnboundOrImpossibleMapKeysNeverOpenTheMap) {
    testsupport::WriteText(home.path() / "Controls.ini", "[CONTROLS]\r\nMap=-1\r\nAltMap=300\r\n");
    Start();
    // -1 wraps round to the top of an unsigned 16-bit value, while 300 fits and is kept whole.
    EXPECT_EQ(ui->mapKey, 65535);
    EXPECT_EQ(ui->altMapKey, 300);
    FadeIn();
    // The last two keys are what the stored values would become if cut to a byte: 65535 gives 255,
    // and 300 - 256 gives 44. Neither may count as the map key. The first three are ordinary keys
    // that must not open it either.
    for (uint8_t key : {kKey1, kM, kSpace, uint8_t(255), uint8_t(44)}) Tap(key);
    EXPECT_FALSE(ui->LevelMapRequested);
    EXPECT_FALSE(ui->mapOpen);
}

TEST_F(InterfaceTest, AnotherWorldGivesNoStatusBarAndNoMessage) {
    WorldIndex = 3;
    Start();
    EXPECT_TRUE(platform::RecordedMessageBoxes().empty());
    for (const TextureRecord& piece : ui->statusPieces) EXPECT_EQ(piece.texture, nullptr);
    // 24 less the 13 status bar textures leaves 11.
    EXPECT_EQ(ui->textureList.size(), 2u + 1u + 1u + 6u + 1u);
    // Runs a few frames with the null status pieces; getting through them is the check.
    Frames(3);
}

TEST_F(MirroredInterfaceTest, AnEarlyStopStillLeavesEveryPanelAndButton) {
    const struct {
        const char* missing;
        size_t boxes;
    } cases[] = {
        {"Data/menu/cursor.dds", 1},
        {"Data/Game/Interface/StatusPanel.dds", 1},
        {"Data/Game/Interface/NoItems.dds", 1},
        {"Data/Game/Interface/Tutorials/Tutorial6.dds", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        Remove(c.missing);
        platform::ClearRecordedMessageBoxes();
        // Init reports failure and shows one message, yet the widgets must exist, because the
        // frames that follow use them without regard to the result.
        EXPECT_EQ(ui->Init(), E_FAIL);
        EXPECT_EQ(platform::RecordedMessageBoxes().size(), c.boxes);
        ExpectEveryWidget();
        PlayThrough();
        EXPECT_TRUE(NextLevelRequested);
        // Cleared between rounds, so that the request seen next comes from that round's own
        // PlayThrough.
        NextLevelRequested = 0;
        LevelComplete = 0;
        ui->Release();
        // The link is put back, so each case lacks exactly one file.
        fs::create_symlink(testsupport::GameDir() / fs::path(c.missing), game.path() / c.missing);
    }
}

TEST_F(MirroredInterfaceTest, MissingPanelPicturesOnlyShowTheirMessages) {
    Remove("Data/Game/Interface/Panel_Esc.dds");
    Remove("Data/menu/Surfaces/panel_medium.dds");
    Remove("Data/menu/previewworlds/2/block1.tga");
    // Unlike the files in the test above, these three pictures do not make Init fail: each costs
    // one message and loading goes on.
    EXPECT_EQ(ui->Init(), 0);
    EXPECT_EQ(platform::RecordedMessageBoxes().size(), 3u);
    ExpectEveryWidget();
    PlayThrough();
    EXPECT_TRUE(NextLevelRequested);
}

TEST_F(InterfaceTest, ResetClosesEverythingAndFadesTheLevelIn) {
    Start();
    FadeIn();
    Tap(kEsc);
    Frames(30);
    // Opened directly, on top of the pause panel, to give Reset more than one panel to close. The
    // assignments below likewise move each value away from what Reset should leave, so an
    // untouched field shows up.
    ui->helpPanel->BeginOpen();
    ui->mapPanel->BeginOpen();
    ui->mapAlpha = 200.0;
    ui->blinkValue = 100.0;
    ui->HelpRequested = 1;
    ui->DimWithFade = 1;
    ui->TutorialWanted = 1;
    ui->LevelMapRequested = 1;
    LevelComplete = 1;
    GameOver = 1;
    GameTime = 50.0;
    ShakeTable[0].amplitude = 4.0;
    CursorX = 123;
    CursorY = 45;
    ui->Reset();
    for (PanelAnimation* p : std::initializer_list<PanelAnimation*>{ui->pausePanel, ui->helpPanel, ui->completedPanel,
                                                                    ui->gameOverPanel, ui->tutorialPanel, ui->mapPanel}) {
        EXPECT_EQ(p->scale, 0.0);
        EXPECT_EQ(p->alpha, 0.0);
        EXPECT_EQ(p->phase, 0.0);
        EXPECT_EQ(p->shown, 0);
    }
    for (MenuButton* b : ui->buttonList) EXPECT_EQ(b->appearAlpha, 0.0);
    EXPECT_EQ(GamePaused, 0);
    EXPECT_EQ(ui->OpenPanelName(), "");
    EXPECT_EQ(ui->TutorialWanted, 0);
    EXPECT_EQ(ui->LevelMapRequested, 0);
    EXPECT_EQ(ui->mapAlpha, 0.0);
    EXPECT_EQ(ui->blinkValue, 0.0);
    // The fade starts at 0 and heads for 100, which is what brings the level into view.
    EXPECT_EQ(ui->FadePercent, 0.0);
    EXPECT_EQ(ui->FadeTarget, 100.0);
    EXPECT_EQ(GameTime, 0.0);
    EXPECT_EQ(LevelComplete, 0);
    EXPECT_EQ(GameOver, 0);
    EXPECT_EQ(ShakeTable[0].amplitude, 0.0);
    EXPECT_EQ(CursorX, 123);  // not moved
    EXPECT_EQ(CursorY, 45);
    // A caller that wants these two cleared has to do it itself.
    EXPECT_EQ(ui->HelpRequested, 1);  // left as they were
    EXPECT_EQ(ui->DimWithFade, 1);
}

TEST_F(InterfaceTest, ReleaseFreesEverythingAndInitComesBack) {
    Start();
    ui->Release();
    EXPECT_TRUE(ui->textureList.empty());
    EXPECT_TRUE(ui->stripList.empty());
    EXPECT_TRUE(ui->buttonList.empty());
    EXPECT_EQ(ui->pausePanel, nullptr);
    EXPECT_EQ(ui->mapPanel, nullptr);
    EXPECT_EQ(ui->pauseButtons[4], nullptr);
    // Counts the button objects themselves, so it shows they were destroyed and not merely dropped
    // from the list.
    EXPECT_EQ(LivingButtons, 0);
    EXPECT_EQ(ButtonFont.page.texture, nullptr);
    EXPECT_EQ(ui->cursorStrip.pages.size(), 0u);
    EXPECT_TRUE(ui->levelPreview.ownedTextures.empty());
    // A second release finds empty lists and null pointers and must cope with them.
    ui->Release();
    ui->Reset();  // after a release nothing is left to reset, and nothing breaks
    Frames(2);
    Start();
    EXPECT_EQ(ui->buttonList.size(), 6u);
    EXPECT_EQ(LivingButtons, 6);
    Start();  // loading twice keeps one of everything
    EXPECT_EQ(ui->buttonList.size(), 6u);
    // The same total as after a single load; 48 would mean the second Start() had added to the
    // first.
    EXPECT_EQ(ui->textureList.size(), 24u);
}

}  // namespace
