// The program's run: the "play.url" check, the start-up, the message loop and the shutdown.
#include "app/spine/spine.h"

#include "app/spine/state_report.h"

#include "engine/core/handover.h"
#include "engine/core/log.h"
#include "engine/core/window.h"
#include "engine/input/input.h"
#include "engine/renderer/renderer.h"
#include "platform/os/automation.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"
#include "platform/os/headless.h"
#include "platform/os/shell.h"
#include "platform/window/display.h"
#include "platform/window/messages.h"
#include "platform/window/script.h"

#include <csignal>
#include <string>

void* AppInstance = nullptr;

namespace {

constexpr const char* kShortcut = "play.url";
constexpr int kRunFailed = 1;
constexpr const char* kCorruptText = "Some files are corrupt. The game may not run. Please reinstall the game";

volatile std::sig_atomic_t CloseSignalled = 0;

extern "C" void OnCloseSignal(int) { CloseSignalled = 1; }

// Ctrl+C or a termination request ends the run like the window's close box, so the shutdown runs
// and the profile store is written. The window's event source turns them into a close itself, even
// while the loop waits; where it has not taken a signal, the loop checks a flag of its own.
void InstallCloseSignals() {
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction current = {};
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
        struct sigaction action = {};
        action.sa_handler = &OnCloseSignal;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

void PostSignalledClose() {
    if (!CloseSignalled) return;
    CloseSignalled = 0;
    platform::PostMessage(platform::kMsgClose);
}

bool ShortcutReadable() {
    platform::File file;
    return file.Open(kShortcut, platform::File::Mode::Read);
}

// Starts a script named by the environment; false when one was named and cannot run.
bool StartScript() {
    platform::SetScreenshotWriter(&platform::display::WriteLastFramePng);
    platform::SetStateWriter(&WriteStateReport);
    platform::StartScript(platform::Automation());
    return platform::ScriptError().empty();
}

void RunMessageLoop() {
    platform::Message message;
    platform::PeekMessage(message, false);
    while (message.code != platform::kMsgQuit) {
        PostSignalledClose();
        // A quit taken while waiting still gets its frame; one taken by the peek is dispatched.
        const bool taken = AppActive ? platform::PeekMessage(message, true) : platform::GetMessage(message) != 0;
        if (taken) {
            platform::TranslateMessage(message);
            platform::DispatchMessage(message);
        } else {
            RenderFrame();
        }
    }
}

// On every way out: the shortcut goes to the desktop's browser (never on a headless run).
void Leave() {
    if (!platform::IsHeadless()) platform::ShellOpen(kShortcut);
}

}  // namespace

int WinMain(void* instance, void*, char*, int) {
    AppInstance = instance;
    // A script that cannot be read has said why; the run does not start.
    if (!StartScript()) return kRunFailed;
    if (!ShortcutReadable()) {
        MainWindow.ShowErrorBox(kCorruptText);
        Leave();
        return kRunFailed;
    }
    if (InitApp() < 0) {
        Log::Write(AppLog, "InitApp   FAILED");
        platform::display::Close();
        return kRunFailed;
    }
    InstallCloseSignals();
    RunMessageLoop();
    AppInput.ReleaseInput();
    MainRenderer.Cleanup();
    if (AppLog) {
        AppLog->Close();
        delete AppLog;
        AppLog = nullptr;
    }
    Leave();
    return 0;
}
