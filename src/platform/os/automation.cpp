// Reading the automation settings.
#include "platform/os/automation.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace platform {

namespace {

// Empty until the options are first read or set, which is how Automation knows whether to ask the
// environment.
std::optional<AutomationOptions>& RunOptions() {
    static std::optional<AutomationOptions> options;
    return options;
}

// A positive whole number, with nothing after it.
std::optional<uint32_t> PositiveMs(std::string_view text) {
    // from_chars takes no plus sign, so "+16" is trimmed to "16". A minus sign fails for an
    // unsigned value.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12ms" stops before the end of the text and a number above 32 bits gives an error code, so
    // both are refused, as is 0.
    if (ec != std::errc() || end != text.data() + text.size() || value == 0) return std::nullopt;
    return value;
}

}  // namespace

AutomationOptions ReadAutomationOptions(const std::function<const char*(const char*)>& lookup) {
    AutomationOptions options;
    if (const char* script = lookup("DUNFORGE2_SCRIPT")) options.scriptFile = script;
    if (const char* frame = lookup("DUNFORGE2_FRAME_MS")) {
        options.frameMsGiven = true;
        options.frameMs = PositiveMs(frame).value_or(kDefaultFrameMs);
    }
    options.boxesToStderr = lookup("DUNFORGE2_BOXES_TO_STDERR") != nullptr;
    options.debugOutputToStderr = lookup("DUNFORGE2_DEBUG_OUTPUT") != nullptr;
    return options;
}

const AutomationOptions& Automation() {
    std::optional<AutomationOptions>& options = RunOptions();
    // Skipped if SetAutomation ran first.
    if (!options) options = ReadAutomationOptions([](const char* name) { return std::getenv(name); });
    return *options;
}

// Assigns in place, so references handed out by Automation stay valid and show the new values.
void SetAutomation(const AutomationOptions& options) { RunOptions() = options; }

}  // namespace platform
