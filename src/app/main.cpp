// The program's entry: hands over to the game's start-up.
#include "engine/drawable/drawable.h"
#include "engine/renderer/renderer.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"
#include "platform/os/headless.h"
#include "platform/os/message_box.h"

int main() {
    if (!platform::FileExists("play.url")) {
        platform::ShowMessageBox("Some files are corrupt. The game may not run. Please reinstall the game",
                                 "Dunforge 2");
    }
    // Until the start-up proper exists: open the window, and show cleared frames for a few seconds.
    if (MainRenderer.InitD3D(800, 600, 32, 1) != 0) return 0;
    const uint32_t start = platform::TimeMs();
    const uint32_t runMs = platform::IsHeadless() ? 0 : 3000;
    do {
        if (MainRenderer.CheckDevice()) continue;
        FrameDrawable.BeginScene();
        FrameDrawable.Clear(0xFF000000u);
        FrameDrawable.DrawFPS(5, 5, 0xFFFF0000u);
        FrameDrawable.EndScene();
        FrameDrawable.Present();
        platform::SleepMs(10);
    } while (platform::TimeMs() - start < runMs);
    MainRenderer.Cleanup();
    return 0;
}
