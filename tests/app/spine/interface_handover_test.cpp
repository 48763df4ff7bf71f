// The in-game interface handing the end of a level to the driver on the demo packs: the completed
// panel into the next level and into the next pack, game over and the main-menu button into the menu.
#include "spine_harness.h"

#include "engine/core/handover.h"
#include "engine/core/settings.h"
#include "engine/renderer/renderer.h"
#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "game/interface/game_interface.h"
#include "game/scene/game_scene.h"
#include "game/world/game_globals.h"
#include "platform/input/device_events.h"

#include <memory>

namespace {

constexpr uint8_t kSpace = 57;
constexpr uint8_t kEsc = 1;
constexpr uint8_t kUp = 200;
constexpr uint8_t kEnter = 28;

class InterfaceHandover : public spinetest::SpineRun {
protected:
    void SetUp() override {
        SpineRun::SetUp();
        menu_ = std::make_unique<Menu>();
        FrontEndMenu = menu_.get();
        AppMode = 1;
        UiFrameTime = GameFrameTime = 1.0;
        FullScreen = 0;
        // The buttons' boxes come from their font, so the interface needs its art.
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
        platform::ResetInputDevices();
        ASSERT_EQ(AppInput.InitInput(nullptr, nullptr), 0);
        AppInput.Acquire(nullptr, 1);
    }
    void TearDown() override {
        AppInput.ReleaseInput();
        InGameInterface.Release();
        PlayScene.Clear();
        FrontEndMenu = nullptr;
        menu_.reset();
        MainRenderer.Cleanup();
        // No mixing while the globals are destroyed.
        platform::CloseAudio();
    }
    GameData& Data() { return menu_->MenuGameData; }

    // The interface's part of a play frame, drawing included (the buttons fade in as they draw),
    // then the driver's passage between levels.
    void Frame() {
        InGameInterface.Update();
        InGameInterface.Draw();
        RunLevelTransitions();
    }
    template <typename F>
    bool FramesUntil(F done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
        return done();
    }
    void Tap(uint8_t dik) {
        platform::OnKeyboardKey(dik, true);
        Frame();
        platform::OnKeyboardKey(dik, false);
        Frame();
    }
    // Finishes the level through its panel: shown, dismissed by a key, faded out.
    void CompleteLevel() {
        ASSERT_TRUE(FramesUntil([] { return InGameInterface.FadePercent == 100.0; }));
        LevelComplete = 1;
        ASSERT_TRUE(FramesUntil([] { return InGameInterface.completedPanel->shown == 1; }));
        Tap(kSpace);
        ASSERT_TRUE(FramesUntil([] { return InGameInterface.completedOpen == 0; }));
    }

    std::unique_ptr<Menu> menu_;
};

TEST_F(InterfaceHandover, ACompletedLevelGoesOnToTheNextLevelOfThePack) {
    LoadLevel();
    Score = 300;
    CompleteLevel();
    EXPECT_EQ(Data().GetLevel(), 1);
    EXPECT_EQ(LevelIndex, 1);
    EXPECT_EQ(NextLevelRequested, 0);
    EXPECT_EQ(LevelComplete, 0);  // the restart of the interface for the new level
    EXPECT_EQ(InGameInterface.FadePercent, 0.0);
    EXPECT_EQ(InGameInterface.OpenPanelName(), "");
    EXPECT_EQ(Score, 300);
    EXPECT_EQ(AppMode, 1);
}

TEST_F(InterfaceHandover, TheLastLevelOfAPackGoesOnToTheNextPack) {
    LoadLevel();
    ASSERT_TRUE(Data().SetCurrentLevel(0, Data().LevelCount(0) - 1));
    AtLastLevel = 1;
    CompleteLevel();
    EXPECT_EQ(Data().CurrentPack, 1);
    EXPECT_EQ(Data().GetLevel(), 0);
    EXPECT_EQ(LevelLoadPending, 1);
    EXPECT_TRUE(InGameInterface.buttonList.empty());  // released with the pack's art
    AtLastLevel = 0;
    LoadLevel();
    EXPECT_EQ(InGameInterface.buttonList.size(), 6u);
    EXPECT_EQ(InGameInterface.FadePercent, 0.0);
    EXPECT_EQ(AppMode, 1);
}

TEST_F(InterfaceHandover, GameOverReturnsToTheMenu) {
    LoadLevel();
    ASSERT_TRUE(FramesUntil([] { return InGameInterface.FadePercent == 100.0; }));
    Lives = 0;
    GameOver = 1;
    ASSERT_TRUE(FramesUntil([] { return InGameInterface.gameOverPanel->shown == 1; }));
    Tap(kSpace);
    ASSERT_TRUE(FramesUntil([] { return AppMode == 0; }));
    EXPECT_EQ(MenuLoadPending, 1);
    EXPECT_EQ(QuitToMenuRequested, 0);  // taken by the driver
    EXPECT_EQ(PlayScene.hero, nullptr);
    EXPECT_TRUE(InGameInterface.buttonList.empty());
}

TEST_F(InterfaceHandover, TheMainMenuButtonReturnsToTheMenu) {
    LoadLevel();
    ASSERT_TRUE(FramesUntil([] { return InGameInterface.FadePercent == 100.0; }));
    Tap(kEsc);
    ASSERT_TRUE(FramesUntil([] { return InGameInterface.PauseReady(); }));
    Tap(kUp);
    Tap(kEnter);
    ASSERT_TRUE(FramesUntil([] { return AppMode == 0; }));
    EXPECT_EQ(MenuLoadPending, 1);
    EXPECT_EQ(PlayScene.hero, nullptr);
}

}  // namespace
