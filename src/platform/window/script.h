// Scripted runs: a file of timed events played on the virtual clock, so a run (or a test) can play
// the real program headless and look at its frames.
#pragma once

#include "platform/os/automation.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Looks at the options once: when they name a script file, the run goes on the virtual clock, runs
// headless and plays the file. A file that cannot be read or a line that cannot be parsed stops the
// run: the message names the line, goes to standard error and a quit message is posted.
// True when a script is running after the call.
bool StartScript(const AutomationOptions& options);
// StartScript with the run's options (DUNFORGE2_SCRIPT).
bool StartScriptFromEnvironment();

// Installs a script from its text (tests, and the environment path). False with `error` set
// (naming the line) when a line cannot be parsed; no event of it is then kept.
bool LoadScript(std::string_view text, std::string& error);
bool ScriptRunning();
// The last load error, empty when there was none.
const std::string& ScriptError();
// Milliseconds each presented frame moves the virtual clock (DUNFORGE2_FRAME_MS, default 12).
uint32_t ScriptFrameMs();

// A frame was presented (the display calls this): on the virtual clock, while a script runs or
// when a frame time was given, time moves on by ScriptFrameMs.
void AdvanceClockForPresentedFrame();

// Performs every event whose time has come (the event pump calls this).
void RunDueScriptEvents();
// Moves the virtual clock to the next event and performs it; false when none is left.
bool AdvanceToNextScriptEvent();
void StopScript();

// Writes the last presented frame to a PNG file; installed by the start-up.
using ScreenshotWriter = std::function<bool(const std::string& file)>;
void SetScreenshotWriter(ScreenshotWriter writer);

// Writes the game's state as key=value lines to a file (the "state <file>" event); installed by
// the start-up.
using StateWriter = std::function<bool(const std::string& file)>;
void SetStateWriter(StateWriter writer);

}  // namespace platform
