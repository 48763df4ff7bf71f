// The menu on the demo game, headless: a data home of its own, the software device, one UI time
// unit per frame, the menu's sounds recorded by name, and helpers to click, type and look.
#pragma once

#include "engine/core/handover.h"
#include "engine/core/settings.h"
#include "engine/core/timer.h"
#include "engine/drawable/drawable.h"
#include "engine/renderer/renderer.h"
#include "frontend/menu/menu.h"
#include "frontend/menu/menu_sounds.h"
#include "frontend/menu/menu_widgets.h"
#include "frontend/menu/music_player.h"
#include "platform/os/clock.h"
#include "platform/os/random.h"
#include "platform/window/display.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace menutest {

// The music object does nothing here: the choice of tracks has tests of its own.
class SilentMusic : public frontend::MusicPlayer {
public:
    bool IsMusicPlaying() override { return true; }
    void Play(bool) override {}
    void ChangeMusic(const std::string&, bool) override {}
};

struct MenuFixture : ::testing::Test {
    testsupport::TempDir home;
    testsupport::ScopedCwd cwd{testsupport::GameDir()};
    testsupport::ScopedEnv xdg{"XDG_DATA_HOME", home.str()};
    std::vector<std::string> sounds;
    int quits = 0;
    std::vector<std::string> opened;
    std::optional<Menu> menu;

    void SetUp() override {
        platform::UseVirtualClock(0);
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
        frontend::MakeMusicPlayer = [](const std::string&) { return std::make_unique<SilentMusic>(); };
        frontend::MenuSoundObserver = [this](const std::string& name) { sounds.push_back(name); };
        frontend::RequestQuit = [this] { ++quits; };
        frontend::OpenWithShell = [this](std::string_view target) {
            opened.emplace_back(target);
            return true;
        };
        UiFrameTime = 1.0;
        Depth = 32;
        VSync = 1;
        Build();
    }
    void TearDown() override {
        menu.reset();
        frontend::Music.reset();
        frontend::MakeMusicPlayer = nullptr;
        frontend::MenuSoundObserver = nullptr;
        MainRenderer.Cleanup();
    }

    // A fresh menu on the data home as it stands (the previous one saves the store first).
    void Build() {
        menu.reset();
        FirstMenuLoad = true;
        HighscoreInsertPending = true;
        menu.emplace();
        FrontEndMenu = &*menu;
        AppMode = 0;
        MenuLoadPending = 1;
        ASSERT_TRUE(menu->Init());
        platform::SRand(1);
    }
    Menu& M() { return *menu; }

    // One frame as the driver runs it.
    void Frame() {
        FrameDrawable.BeginScene();
        menu->Frame();
        menu->UpdateMusic(false);
        FrameDrawable.EndScene();
        FrameDrawable.Present();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until the panel rests and the fade-in is done.
    void Settle() {
        for (int i = 0; i < 400 && !(Resting() && MenuFadeLevel == 100.0); ++i) Frame();
    }
    bool Resting() const { return menu->PanelCentre == MenuPointD{400.0, 300.0}; }

    // A mouse click on a button: the pointer goes to its centre, presses and releases there.
    void Click(MenuButton* button) {
        ASSERT_NE(button, nullptr);
        const MenuPoint c = menuw::Center(button);
        menu->PointerX = c.x;
        menu->PointerY = c.y;
        menu->OnMouseDown(false);
        menu->OnMouseUp();
    }
    void Key(int vk) {
        menu->OnKeyDown(vk, false);
        menu->OnKeyUp(vk);
    }
    void Type(std::u16string_view text) {
        for (char16_t c : text) menu->OnKeyDown(int(c), true);
    }
    bool PointerOn(const MenuButton* button) const {
        const MenuPoint c = menuw::Center(button);
        return menu->PointerX == c.x && menu->PointerY == c.y;
    }
    const std::vector<uint32_t>& Pixels() const { return platform::display::LastFrame(); }
    std::u16string ProfileName(size_t i) const { return NameText(menu->MenuGameData.Profiles.at(i).Name); }
};

}  // namespace menutest
