// The start-up: log, window, sound, graphics, input, logos, loading screen and menu, in this order.
#include "app/spine/spine.h"

#include "app/screens/logo_screen.h"
#include "engine/core/handover.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/window.h"
#include "engine/drawable/drawable.h"
#include "engine/input/input.h"
#include "engine/loading/loading_screen.h"
#include "engine/renderer/renderer.h"
#include "engine/sound/sound.h"
#include "frontend/gamedata/frontend_globals.h"
#include "frontend/menu/menu.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"
#include "platform/window/messages.h"

#include <string>

namespace {

// Brings the program up step by step and returns 0, or a negative status as soon as the window,
// renderer or input step fails, leaving the later steps undone. The log opens first so that the
// rest can report to it. FrontEndMenu must already point to a menu, as main arranges, because its
// Init runs here between two updates of the loading screen.
constexpr uint32_t kShortestLoadingMs = 3000;
constexpr int kUnsetSetting = 3;  // what a missing [CONFIG] key reads as
constexpr int kDefaultCodePage = 1250;
constexpr const char* kBannerLine = "====================================================";

std::string ConfigPath() { return DataFolder + "config.ini"; }

// A missing key gives 3, so a setting tested for non-zero, such as ShowFPS, then counts as on.
int ReadSetting(const char* key) { return platform::GetProfileInt("CONFIG", key, kUnsetSetting, ConfigPath()); }

}  // namespace

int InitApp() {
    AppLog = Log::Open((DataFolder + "Quillmoor2.log").c_str());
    Log::Write(AppLog, "%s\n%s\n%s\n\n", kBannerLine, kWindowTitle, kBannerLine);
    // What the game data found wrong before the log was open (the store's problems, a start pack
    // without levels) is only worth something once it can be read.
    AppLog->WriteEarlyLines();

    FullScreen = ReadSetting("FullScreen");
    LoadingLog = ReadSetting("LoadingLog");
    if (!MainWindow.Create(kWindowTitle, AppInstance, &WndProc, 0, 0, kScreenWidth, kScreenHeight, 1)) return E_FAIL;

    LoadSounds();
    Log::Write(AppLog, "Music & Sounds Loading   OK\n\n");

    Depth = ReadSetting("Depth");
    VSync = ReadSetting("Vsync");
    ShowFPS = ReadSetting("ShowFPS");
    // Unlike the settings above, this one reads as 0 when its key is missing.
    DebugCheats = platform::GetProfileInt("CONFIG", "DebugCheats", 0, ConfigPath());
    if (int status = MainRenderer.InitD3D(kScreenWidth, kScreenHeight, Depth, VSync); status < 0) return status;
    MainWindow.Show();

    if (platform::Status status = AppInput.InitInput(AppInstance, nullptr); status < 0) {
        AppInput.ReleaseInput();
        return status;
    }
    AppInput.Acquire(nullptr, 1);

    if (AppMode == 0) {
        // The block ends this object's life early, which releases the logo textures before those
        // of the loading screen are loaded.
        LogoScreen logos;
        logos.ReadConfig();
        logos.Run();
    }

    LoadLoadingTextures();
    FrameDrawable.LoadTexture(&LoadingNamePlate, "data\\menu\\custom\\name.dds", nullptr);
    FrameDrawable.LoadTexture(&LoadingProgressBar, "data\\menu\\progress.dds", nullptr);
    DrawLoadingScreen(true);

    LoadingProgress = 1;
    DrawLoadingScreen(true);
    const uint32_t t0 = platform::TimeMs();
    FrameDrawable.ClearShake();

    if (AppMode == 0) FrontEndMenu->Init();

    LoadingProgress = 8;
    DrawLoadingScreen(true);
    const uint32_t spent = platform::TimeMs() - t0;
    // Only the remainder is slept: if the steps since t0 took 1200 ms, 1800 more are added, and
    // after 3000 ms or longer none.
    if (spent < kShortestLoadingMs) platform::SleepMs(kShortestLoadingMs - spent);

    ReleaseTextureRecord(LoadingNamePlate);
    ReleaseTextureRecord(LoadingProgressBar);

    CodePage = platform::GetProfileInt("Localization", "CodePage", kDefaultCodePage, "Data\\Config\\MenuSurfaces.ini");
    platform::SetMessageCodePage(CodePage);
    LoadingProgress = 0;
    return 0;
}
