// The main window and the error box.
#include "engine/core/window.h"

#include "engine/core/settings.h"
#include "platform/os/message_box.h"
#include "platform/window/display.h"
#include "platform/window/events.h"
#include "platform/window/messages.h"

Window MainWindow;

bool Window::Create(const char* title, void*, platform::WindowProcedure procedure, int, int, int, int, int) {
    title_ = title ? title : "";
    platform::SetWindowProcedure(procedure);
    if (!platform::InitEvents()) return false;
    platform::display::SetTitle(title_);
    // Headless there is nothing to open; frames then stay in memory.
    if (!platform::display::InitVideo()) return false;
    return platform::display::Open(FullScreen != 0);
}

void Window::Show() {
    // The first activation starts the message loop; a headless window never gets one otherwise.
    platform::NotifyWindowShown();
}

void Window::ShowErrorBox(const char* text) {
    if (!text) text = "";
    platform::ShowCursor(true);
    platform::DebugOutput(text);
    platform::ShowMessageBox(text, title_);
}
