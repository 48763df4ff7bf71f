// Starts the real program as a separate process: its own data home, a working directory, an
// optional script, and its standard error kept in a file.
#pragma once

#include "support/test_support.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace e2e {

struct ProgramResult {
    bool started = false;
    bool exited = false;   // ended by itself within the time allowed
    int exitCode = -1;
    std::string errors;    // standard error
};

class ProgramRun {
public:
    explicit ProgramRun(std::filesystem::path workingDir);
    // Runs with the script text (none when empty) and waits up to `timeoutMs` of real time; a
    // program still running then is killed. `signalAfterMs` >= 0 sends SIGTERM after that long.
    ProgramResult Run(const std::string& script, int timeoutMs = 60000, int signalAfterMs = -1);

    std::filesystem::path DataDir() const { return home_.path() / "Vantorel" / "Quillmoor2"; }
    std::filesystem::path LogFile() const { return DataDir() / "Quillmoor2.log"; }
    std::filesystem::path Scratch() const { return home_.path(); }
    std::map<std::string, std::string> extraEnv;
    // When set, SIGTERM is sent as soon as this file exists (a script's screenshot marks the moment
    // the run reached its message loop), instead of after a stretch of real time.
    std::optional<std::filesystem::path> signalWhenExists;

private:
    testsupport::TempDir home_;
    std::filesystem::path workingDir_;
};

std::filesystem::path ProgramPath();

// The `key=value` lines a script's `state` event wrote.
std::map<std::string, std::string> ReadState(const std::filesystem::path& file);
// The run starts straight into the pack: "RunStr" in its own copy of the shipped config.ini.
void StartInPack(ProgramRun& run, const std::string& pack);
// The solution script of a demo level with its times moved by `shift` milliseconds; its own state
// and close lines are left out, and `end` is where it wrote its state.
std::string ShiftedSolution(const std::string& name, int shift, int& end);

}  // namespace e2e
