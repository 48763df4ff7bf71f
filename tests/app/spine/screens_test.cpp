// The loading screen's stages and guards, and the logo screens' settings and input check.
#include "app/screens/logo_screen.h"
#include "engine/core/handover.h"
#include "engine/input/input.h"
#include "engine/loading/loading_screen.h"
#include "engine/renderer/renderer.h"
#include "platform/os/clock.h"
#include "platform/window/display.h"
#include "platform/window/events.h"
#include "platform/window/messages.h"
#include "platform/window/script.h"
#include "support/golden.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Gives each test a virtual clock starting at 0 and an 800 by 600 renderer, so times and pixels
// can be checked exactly. frameMs is a member, so it is set before SetUp runs and lasts until
// after TearDown.
class Screens : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UseVirtualClock(0);
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
    }
    void TearDown() override { MainRenderer.Cleanup(); }
    // Every present moves the virtual clock, as on a scripted run.
    testsupport::ScopedEnv frameMs{"DUNFORGE2_FRAME_MS", "12"};
};

// Stage 8 is the last one accepted: 9, -1 and 100 must leave the stage at 3 and present nothing,
// while 8 presents exactly one frame.
TEST_F(Screens, ProgressOutsideTheStagesChangesAndDrawsNothing) {
    SetLoadingProgress(3);
    const uint32_t presents = platform::display::PresentCount();
    for (int n : {9, -1, 100}) SetLoadingProgress(n);
    EXPECT_EQ(LoadingProgress, 3);
    EXPECT_EQ(platform::display::PresentCount(), presents);
    SetLoadingProgress(8);
    EXPECT_EQ(LoadingProgress, 8);
    EXPECT_EQ(platform::display::PresentCount(), presents + 1);
}

TEST_F(Screens, WorldOutsideTheWorldsHasNoLoadingPicture) {
    LevelLoadPending = 1;
    for (int world : {-1, 3, 1000000}) {
        WorldIndex = world;
        DrawLoadingScreen(true);  // would read past the eight pictures
    }
    const std::vector<uint32_t>& frame = platform::display::LastFrame();
    ASSERT_FALSE(frame.empty());
    // Index 300 * 800 + 400 = 240400 is the middle of the frame; the mask drops the top byte so
    // only the colour is compared.
    EXPECT_EQ(frame[size_t(300 * 800 + 400)] & 0xFFFFFF, 0u);
}

TEST_F(Screens, LevelLoadRevealsTheWorldsOverlayFromTheBottom) {
    testsupport::ScopedCwd cwd(testsupport::GameDir());
    LoadLoadingTextures();
    if (!LoadingPictures[2].texture) GTEST_SKIP() << "pictures do not load yet";
    MenuLoadPending = 0;
    LevelLoadPending = 1;
    WorldIndex = 0;
    // Sets the stage directly rather than through SetLoadingProgress. The auto return type copies
    // the frame, so none, half and full stay distinct while later calls draw.
    auto frameAt = [](int stage) {
        LoadingProgress = stage;
        DrawLoadingScreen(false);
        return platform::display::LastFrame();
    };
    const std::vector<uint32_t> none = frameAt(0), half = frameAt(4), full = frameAt(8);
    auto at = [](const std::vector<uint32_t>& f, int x, int y) { return f[size_t(y * 800 + x)]; };
    // Picture rows 50 (upper half) and 240 (lower half), in the middle column.
    EXPECT_EQ(at(none, 400, 250), at(half, 400, 250));
    // The picture starts at screen row 200, so row 440 is picture row 240. Stage 4 has already
    // revealed it, but not picture row 50, which has changed by stage 8.
    EXPECT_NE(at(none, 400, 440), at(half, 400, 440));
    EXPECT_NE(at(none, 400, 250), at(full, 400, 250));
    EXPECT_EQ(at(half, 400, 440), at(full, 400, 440) ) << "a lower row drawn more often only where it is translucent";
    EXPECT_TRUE(testsupport::MatchesGolden("e2e/loading_world1_stage4.png", half.data(), 800, 600));
    ReleaseLoadingTextures();
}

// A game directory holding only a logo.ini.
class Logos : public Screens {
protected:
    // Enters the directory once the file is there. cwd is declared after dir and so is destroyed
    // first, before the directory itself goes.
    void Write(const std::string& ini) {
        testsupport::WriteText(dir.path() / "data" / "config" / "logo.ini", ini);
        cwd.emplace(dir.path());
    }
    testsupport::TempDir dir;
    std::optional<testsupport::ScopedCwd> cwd;
};

TEST_F(Logos, NoLogoFileGivesTwoBlackPauses) {
    Write("");
    LogoScreen logos;
    logos.ReadConfig();
    const uint32_t start = platform::TimeMs();
    logos.Run();
    // Two pauses and screen 0's three empty frames.
    EXPECT_EQ(platform::TimeMs() - start, 1000u + 3u * 12u);
}

// [Logo_1] fills slot 0. Its empty path leaves the slot marked kEmptyLogoScreen, so DrawScreen
// returns false even at 255. The negative speed is kept as read, not clamped.
TEST_F(Logos, SpeedsAndSlotsAreRead) {
    Write("[COMMON]\ncentered=1\nLogoSpeedAppear=3.5\nLogoSpeedDisappear=-2\n[Logo_1]\npath=\n");
    LogoScreen logos;
    logos.ReadConfig();
    EXPECT_TRUE(logos.Centred());
    EXPECT_DOUBLE_EQ(logos.AppearSpeed(), 3.5);
    EXPECT_DOUBLE_EQ(logos.DisappearSpeed(), -2.0);
    EXPECT_EQ(logos.Slot(0).screen, kEmptyLogoScreen);
    EXPECT_EQ(logos.GetHoldTime(0), 0);
    EXPECT_FALSE(logos.DrawScreen(0, 255.0));
}

TEST_F(Logos, InputCheckKeepsTheCloseRequest) {
    Write("");
    ASSERT_EQ(AppInput.InitInput(nullptr, nullptr), 0);
    AppInput.Acquire(nullptr, 1);
    ASSERT_TRUE(platform::InitEvents());
    std::string error;
    ASSERT_TRUE(platform::LoadScript("0 key down Space\n0 close\n", error)) << error;
    // The clock still stands at 0, so both script events are due in this one call. AnyInput must
    // find the key without throwing away the close, or the request to quit would be lost.
    platform::PumpEvents();
    LogoScreen logos;
    EXPECT_TRUE(logos.AnyInput());
    // The key's own messages are gone; the close is still waiting.
    platform::Message m;
    bool sawClose = false;
    while (platform::PeekMessage(m, true)) {
        EXPECT_NE(m.code, uint32_t(platform::kMsgKeyDown));
        sawClose = sawClose || m.code == platform::kMsgClose;
    }
    EXPECT_TRUE(sawClose);
    AppInput.ReleaseInput();
}

}  // namespace

namespace {

// Logo runs need pictures that load; until the texture loader reads files they are skipped.
class LogoRuns : public Logos {
protected:
    // Each pair is a screen number and a hold in seconds, and becomes one section counted from 1:
    // {{0, 0.0}, {2, 0.0}} gives [Logo_1] on screen 0 and [Logo_2] on screen 2. Call it once per
    // test, as copy_file throws if a.dds already exists.
    void WriteLogos(const std::string& common, const std::vector<std::pair<int, double>>& slots) {
        std::filesystem::create_directories(dir.path() / "data" / "logos");
        std::filesystem::copy_file(testsupport::GameDir() / "Data" / "menu" / "logos" / "studio.dds",
                                   dir.path() / "data" / "logos" / "a.dds");
        std::string ini = "[COMMON]\n" + common;
        int k = 1;
        for (const auto& [screen, hold] : slots)
            ini += "[Logo_" + std::to_string(k++) + "]\npath=logos/a.dds\nscreen=" + std::to_string(screen) +
                   "\nsleep_sec=" + std::to_string(hold) + "\n";
        Write(ini);
    }
    // A first slot still empty after reading means its picture did not load. The caller does the
    // skipping, because GTEST_SKIP returns only from the function it stands in.
    bool ReadOrSkip(LogoScreen& logos) {
        logos.ReadConfig();
        return logos.Slot(0).screen != kEmptyLogoScreen;
    }
};

TEST_F(LogoRuns, ScreensZeroAndTwoLeaveAnEmptyPauseAndZeroSpeedsFadeAtOnce) {
    WriteLogos("LogoSpeedAppear=0\nLogoSpeedDisappear=-1\n", {{0, 0.0}, {2, 0.0}});
    LogoScreen logos;
    if (!ReadOrSkip(logos)) GTEST_SKIP() << "pictures do not load yet";
    const uint32_t start = platform::TimeMs();
    const uint32_t presents = platform::display::PresentCount();
    logos.Run();
    // Screens 0 and 2: fade in, once more, fade out, blank; screen 1: an empty try, once more, blank.
    EXPECT_EQ(platform::display::PresentCount() - presents, 11u);
    // The 11 frames are 4 + 3 + 4 for screens 0, 1 and 2; at 12 ms each they add 132 ms to the
    // pauses, 2132 ms in all.
    EXPECT_EQ(platform::TimeMs() - start, 2000u + 11u * platform::ScriptFrameMs());
}

TEST_F(LogoRuns, HugeScreenNumberCannotKeepTheGameWaiting) {
    // Even a single 12 ms frame for each screen up to 100000 would take 1200000 ms, so the limit
    // below holds only if Run does not visit them all.
    WriteLogos("LogoSpeedAppear=0\nLogoSpeedDisappear=0\n", {{100000, 0.0}});
    LogoScreen logos;
    if (!ReadOrSkip(logos)) GTEST_SKIP() << "pictures do not load yet";
    const uint32_t start = platform::TimeMs();
    logos.Run();
    EXPECT_LT(platform::TimeMs() - start, 20000u);
}

TEST_F(LogoRuns, HeldKeySkipsEveryScreenAfterItsFirstFadeStep) {
    WriteLogos("LogoSpeedAppear=3\nLogoSpeedDisappear=3\n", {{0, 5.0}, {1, 5.0}});
    ASSERT_EQ(AppInput.InitInput(nullptr, nullptr), 0);
    AppInput.Acquire(nullptr, 1);
    ASSERT_TRUE(platform::InitEvents());
    std::string error;
    // The script has no key up, so Space stays down for the whole run. Either hold alone is 5000
    // ms, well over the limit checked below.
    ASSERT_TRUE(platform::LoadScript("0 key down Space\n", error)) << error;
    LogoScreen logos;
    if (!ReadOrSkip(logos)) GTEST_SKIP() << "pictures do not load yet";
    const uint32_t start = platform::TimeMs();
    logos.Run();
    // Three pauses and a few frames; the five-second holds never ran.
    EXPECT_LT(platform::TimeMs() - start, 2000u);
    AppInput.ReleaseInput();
}

}  // namespace
