// The main window and the program's one error box.
#pragma once

#include "platform/window/message.h"

#include <string>

class Window {
public:
    // Creates the main window (full screen or windowed after [CONFIG] "FullScreen"); true when it
    // exists.
    bool Create(const char* title, void* instance, platform::WindowProcedure procedure, int x, int y, int width,
                int height, int icon);
    void Show();
    // Shows the cursor, sends the text to the debugger output and shows a modal box captioned with
    // the window title; the caller goes on afterwards.
    void ShowErrorBox(const char* text);
    const std::string& Title() const { return title_; }

private:
    std::string title_ = "Dunforge 2";
};

extern Window MainWindow;
