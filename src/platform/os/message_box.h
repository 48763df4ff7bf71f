// The error box and the debugger output. With a display a real box shows (through the presenter
// the window layer installs); headless, the text goes to standard error and into a list tests read.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct RecordedMessageBox {
    std::string text;
    std::string caption;
};

// Shows a modal box with an OK button; never dispatches the game's window messages.
void ShowMessageBox(std::string_view text, std::string_view caption);

// Installs the function that shows a real box; an empty function restores the default.
void SetMessageBoxPresenter(std::function<void(const std::string& text, const std::string& caption)> presenter);

// Every box shown in this process, in order.
const std::vector<RecordedMessageBox>& RecordedMessageBoxes();
void ClearRecordedMessageBoxes();

// Text for a debugger: written to standard error when DUNFORGE2_DEBUG_OUTPUT is set, and recorded.
void DebugOutput(std::string_view text);
const std::vector<std::string>& RecordedDebugOutput();

}  // namespace platform
