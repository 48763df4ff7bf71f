// Error boxes and debugger output.
#include "platform/os/message_box.h"

#include "platform/os/automation.h"
#include "platform/os/headless.h"

#include <cstdio>

namespace platform {

namespace {
// Records message boxes and debugger text in process-wide lists and passes them on to the
// presenter or standard error. The lists and the presenter have no lock, so calls must not overlap
// between threads.
std::function<void(const std::string&, const std::string&)> gPresenter;
std::vector<RecordedMessageBox> gBoxes;
std::vector<std::string> gDebug;
}  // namespace

void ShowMessageBox(std::string_view text, std::string_view caption) {
    // Recorded before the output is chosen, so the list holds boxes sent to either place.
    gBoxes.push_back({std::string(text), std::string(caption)});
    // DUNFORGE2_BOXES_TO_STDERR keeps a desktop run free of clicks when many files are missing.
    bool toStderr = IsHeadless() || !gPresenter || Automation().boxesToStderr;
    if (toStderr) {
        // The views need not end in a NUL, so the precision limits how much is printed.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
        return;
    }
    gPresenter(gBoxes.back().text, gBoxes.back().caption);
}

void SetMessageBoxPresenter(std::function<void(const std::string&, const std::string&)> presenter) {
    gPresenter = std::move(presenter);
}

// This is the live list, not a copy: later boxes appear in it and clearing empties it.
const std::vector<RecordedMessageBox>& RecordedMessageBoxes() { return gBoxes; }
void ClearRecordedMessageBoxes() { gBoxes.clear(); }

void DebugOutput(std::string_view text) {
    gDebug.emplace_back(text);
    if (Automation().debugOutputToStderr)
        std::fprintf(stderr, "%.*s", static_cast<int>(text.size()), text.data());
}

const std::vector<std::string>& RecordedDebugOutput() { return gDebug; }

}  // namespace platform
