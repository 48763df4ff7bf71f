// The main window and the error box. Not yet built: the window itself is the headless one until
// the platform window exists; the error box is complete.
#include "app/core/window.h"

#include "platform/os/message_box.h"

Window MainWindow;

bool Window::Create(const char* title, void*, platform::WindowProcedure, int, int, int, int, int) {
    title_ = title ? title : "";
    return true;
}

void Window::Show() {}

void Window::ShowErrorBox(const char* text) {
    if (!text) text = "";
    platform::DebugOutput(text);
    platform::ShowMessageBox(text, title_);
}
