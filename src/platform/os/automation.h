// The settings of automated runs, taken from the environment once per run into one record: the
// script to play, the time each presented frame takes on the virtual clock, and where message
// boxes and debugger text go.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

inline constexpr uint32_t kDefaultFrameMs = 12;

struct AutomationOptions {
    std::string scriptFile;              // DUNFORGE2_SCRIPT: a script to play; empty for none
    bool frameMsGiven = false;           // DUNFORGE2_FRAME_MS is set, to anything
    uint32_t frameMs = kDefaultFrameMs;  // its value when a positive whole number, else 12
    bool boxesToStderr = false;          // DUNFORGE2_BOXES_TO_STDERR set: message boxes as text
    bool debugOutputToStderr = false;    // DUNFORGE2_DEBUG_OUTPUT set: debugger text on stderr
};

// The options as `lookup` (getenv's shape: null for a variable that is not set) gives them.
AutomationOptions ReadAutomationOptions(const std::function<const char*(const char*)>& lookup);

// The run's options: read from the environment the first time they are asked for, then kept.
const AutomationOptions& Automation();
// Replaces the run's options (tests that run with other settings).
void SetAutomation(const AutomationOptions& options);

}  // namespace platform
