// One frame of the program: the display switch, the device check, the timer, then the front end or
// play, then the presentation.
#include "app/spine/spine.h"

#include "engine/core/handover.h"
#include "engine/core/settings.h"
#include "engine/core/timer.h"
#include "engine/drawable/drawable.h"
#include "engine/loading/loading_screen.h"
#include "engine/renderer/renderer.h"
#include "engine/sound/sound.h"
#include "frontend/gamedata/frontend_globals.h"
#include "frontend/menu/menu.h"
#include "game/interface/game_interface.h"
#include "game/scene/game_scene.h"
#include "game/terrain/level.h"
#include "platform/os/ini.h"

#include <string>

uint64_t PresentedFrames = 0;

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kFpsColour = 0xFFFF0000u;

void DrawFrameRate() {
    if (ShowFPS) FrameDrawable.DrawFPS(5, 5, kFpsColour);
}

void SwitchVideoMode() {
    FrontEndMenu->Release();
    ReleaseLoadingTextures();
    // The options screen flips Depth beforehand when only the vsync changes, so this restores it.
    Depth = Depth == 32 ? 16 : 32;
    MainRenderer.ReInitD3D(kScreenWidth, kScreenHeight, Depth, VSync);
    const std::string config = DataFolder + "config.ini";
    platform::WriteProfileString("CONFIG", "Depth", std::to_string(Depth), config);
    platform::WriteProfileString("CONFIG", "VSync", std::to_string(VSync), config);
    LoadLoadingTextures();
    MenuLoadPending = 1;
    FrontEndMenu->Init();
    VideoModeSwitchPending = 0;
}

void FrontEndFrame() {
    if (MenuLoadPending) {
        FrameDrawable.Clear(kOpaqueBlack);
        if (Music) Music->Stop();
        SetLoadingProgress(1);
        FrontEndMenu->Init();
    }
    FrameDrawable.BeginScene();
    FrontEndMenu->Frame();
    FrontEndMenu->UpdateMusic(false);
    DrawFrameRate();
    FrameDrawable.EndScene();
}

void PlayFrame() {
    if (LevelLoadPending) LoadLevel();
    TerrainLevel.Update();
    PlayScene.Update();
    InGameInterface.Update();

    FrameDrawable.BeginScene();
    TerrainLevel.Draw(0);
    TerrainLevel.Draw(1);
    PlayScene.DrawOnly(1);
    TerrainLevel.Draw(2);
    PlayScene.DrawOnly(0);
    PlayScene.DrawOnly(2);
    InGameInterface.Draw();
    DrawFrameRate();
    FrameDrawable.EndScene();

    RunLevelTransitions();
    FrontEndMenu->UpdateMusic(false);
}

}  // namespace

void RenderFrame() {
    if (VideoModeSwitchPending && AppMode == 0) {
        // A window has no display mode to switch; a request kept pending there would only keep
        // every later menu load from starting its music.
        if (FullScreen) SwitchVideoMode();
        else VideoModeSwitchPending = 0;
    }
    if (pd3dDevice && MainRenderer.CheckDevice() == 1) return;
    FrameTimer.Update();
    GameData& data = FrontEndMenu->MenuGameData;
    AtLastLevel = data.IsLastLevel() ? 1 : 0;
    AtFirstPack = data.IsFirstPack() ? 1 : 0;
    KidsSetActive = data.ActiveSet == 0 ? 1 : 0;
    FrameDrawable.UpdateShake();
    if (!pd3dDevice) return;

    if (AppMode == 0) FrontEndFrame();
    else if (AppMode == 1) PlayFrame();
    FrameDrawable.Present();
    ++PresentedFrames;
}
