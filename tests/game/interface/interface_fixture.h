// The in-game interface on the demo data: a renderer, the memory sound output with the sounds it
// plays, scripted keyboard, mouse and controller, and a demo level in the grids.
#pragma once

#include "engine/core/handover.h"
#include "engine/core/settings.h"
#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "engine/renderer/renderer.h"
#include "engine/sound/sound.h"
#include "frontend/gamedata/frontend_globals.h"
#include "frontend/gamedata/level_pack.h"
#include "game/interface/game_interface.h"
#include "game/interface/play_cursor.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "game/world/tile_grids.h"
#include "platform/audio/audio.h"
#include "platform/gfx/font.h"
#include "platform/input/device_events.h"
#include "platform/os/message_box.h"
#include "platform/os/random.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace interface_test {

// DirectInput codes used by the scripts.
inline constexpr uint8_t kEsc = 1, kEnter = 28, kUp = 200, kDown = 208, kLeft = 203, kRight = 205, kKey1 = 2,
                         kSpace = 57, kM = 50;

// Copies a demo level's tile layer into the grids the interface reads.
inline void FillGridsFromDemo(const char* pack, size_t level) {
    const LevelPack levels = ReadLevelPack(pack);
    ASSERT_GT(levels.size(), level);
    const std::vector<uint16_t> tiles = TransposeLayer(levels[level], kTileLayerWord);
    std::copy(tiles.begin(), tiles.end(), MapTileGrid.begin());
    std::copy(tiles.begin(), tiles.end(), LevelGrid.begin());
    GemMarkerGrid.fill(0);
    HeroMarkerGrid.fill(0);
    const std::vector<uint16_t> gems = TransposeLayer(levels[level], kGemLayerWord);
    std::copy(gems.begin(), gems.end(), GemMarkerGrid.begin());
    for (size_t i = 0; i < MapTileGrid.size(); ++i)
        if (MapTileGrid[i] == tile::HeroStart) {
            MapTileGrid[i] = 0;  // the level build has taken the hero out of the map
            HeroMarkerGrid[i] = tile::HeroStart;
        }
}

struct InterfaceTest : ::testing::Test {
    testsupport::TempDir home;
    testsupport::ScopedEnv xdg{"XDG_DATA_HOME", home.str()};
    testsupport::ScopedCwd cwd{testsupport::GameDir()};
    std::unique_ptr<GameInterface> ui;
    std::vector<std::unique_ptr<Sound>> ownedSounds;

    void SetUp() override {
        FullScreen = 0;
        LoadingLog = 0;
        WorldIndex = 0;
        BrightnessPercent = 100.0;
        UiFrameTime = 1.0;
        GameFrameTime = 1.0;
        GamePaused = 0;
        LevelComplete = GameOver = 0;
        RestartState = 0;
        RestartRequest = 0;
        NextLevelRequested = QuitToMenuRequested = 0;
        MenuLoadPending = 0;
        AtFirstPack = AtLastLevel = KidsSetActive = 0;
        LevelIndex = 5;  // no tutorial unless a test asks for one
        HeroDead = 0;
        CursorVisible = 0;
        CursorX = CursorY = 0;
        JoyDigLeft = 0;
        JoyDigRight = 1;
        JoyESC = 9;
        JoyPlusY = JoyMinusY = 500;
        DataFolder = home.str() + "/";
        platform::gfx::testing::SetSystemFontsEnabled(false);
        platform::ClearRecordedMessageBoxes();
        platform::SRand(1);
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
        ASSERT_TRUE(platform::OpenMemoryAudio());
        sounds::esc = Load("data\\sounds\\game\\esc.ogg");
        sounds::clickbutton = Load("data\\sounds\\menu\\clickbutton.ogg");
        sounds::levelcompleted = Load("data\\sounds\\game\\levelcompleted.ogg");
        sounds::gameover = Load("data\\sounds\\game\\gameover.ogg");
        sounds::gameover2 = Load("data\\sounds\\game\\gameover2.ogg");
        sounds::activatebutton = Load("data\\sounds\\menu\\activatebutton.ogg");
        platform::ResetInputDevices();
        platform::SetScriptedJoystick(true);
        ASSERT_EQ(AppInput.InitInput(nullptr, nullptr), 0);
        AppInput.Acquire(nullptr, 1);
        FillGridsFromDemo("packs\\standard\\1_old_mine.qmp", 0);
        ui = std::make_unique<GameInterface>();
    }
    void TearDown() override {
        ui.reset();
        sounds::esc = sounds::clickbutton = sounds::levelcompleted = sounds::gameover = sounds::gameover2 = nullptr;
        sounds::activatebutton = nullptr;
        ownedSounds.clear();
        PlayingChannels.clear();
        AppInput.ReleaseInput();
        platform::SetScriptedJoystick(false);
        platform::ResetInputDevices();
        platform::CloseAudio();
        MainRenderer.Cleanup();
    }

    Sound* Load(const char* path) {
        // One playback each, so a sound's playing can be told apart from the others'.
        ownedSounds.push_back(std::make_unique<Sound>(path, 1, false));
        EXPECT_TRUE(ownedSounds.back()->IsLoaded()) << path;
        return ownedSounds.back().get();
    }
    // True when the sound has a playback going (playing or paused). Asking takes that playback
    // over, so each playing answers once.
    static bool Playing(Sound* sound) {
        std::vector<platform::AudioHandle> live;
        for (platform::AudioHandle c : PlayingChannels)
            if (platform::ChannelIsActive(c) != platform::kChannelStopped) live.push_back(c);
        platform::SampleGetChannel(sound->Sample());
        for (platform::AudioHandle c : live)
            if (platform::ChannelIsActive(c) == platform::kChannelStopped) return true;
        return false;
    }
    static int PausedPlaybacks() {
        int n = 0;
        for (platform::AudioHandle c : PlayingChannels) n += platform::ChannelIsActive(c) == platform::kChannelPaused;
        return n;
    }

    void Start() {
        ASSERT_EQ(ui->Init(), 0);
        ui->Reset();
    }
    // One play frame: the interface's update, then its drawing (the buttons fade in as they draw).
    void Frame() {
        ui->Update();
        FrameDrawable.Clear(0xFF000000u);
        ui->Draw();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until `done` holds; false when it does not within `limit` frames.
    template <typename F>
    bool FramesUntil(F done, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void FadeIn() { ASSERT_TRUE(FramesUntil([&] { return ui->FadePercent == 100.0; })); }
    // Down in one frame, up in the next: the release is seen in the second.
    void Tap(uint8_t dik) {
        platform::OnKeyboardKey(dik, true);
        Frame();
        platform::OnKeyboardKey(dik, false);
        Frame();
    }
    void Click(int button = 0) {
        platform::OnMouseButton(button, true);
        Frame();
        platform::OnMouseButton(button, false);
        Frame();
    }
    void PadButton(int button) {
        platform::OnJoystickButton(button, true);
        Frame();
        platform::OnJoystickButton(button, false);
        Frame();
    }
    // Escape, and frames until the pause panel's buttons answer.
    void OpenPause() {
        FadeIn();
        Tap(kEsc);
        ASSERT_TRUE(ui->pauseOpen);
        ASSERT_TRUE(FramesUntil([&] { return ui->PauseReady(); }));
    }
    std::vector<uint32_t> Screen() const {
        return std::vector<uint32_t>(pd3dDevice->BackBuffer(), pd3dDevice->BackBuffer() + 800 * 600);
    }
};

}  // namespace interface_test
