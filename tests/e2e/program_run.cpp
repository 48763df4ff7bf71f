// Spawning the program directly (no shell), with its environment and working directory.
#include "program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

// POSIX leaves it to the program to declare this null-terminated array of NAME=value strings.
extern char** environ;

namespace e2e {

std::filesystem::path ProgramPath() { return testsupport::BuildDir() / "src" / "app" / "dunforge2"; }

ProgramRun::ProgramRun(std::filesystem::path workingDir) : workingDir_(std::move(workingDir)) {}

// Starts the program and polls it until it ends or timeoutMs has passed. The files go into home_,
// which belongs to the object, so a second Run finds what the first one saved but overwrites its
// script and error text.
ProgramResult ProgramRun::Run(const std::string& script, int timeoutMs, int signalAfterMs) {
    ProgramResult result;
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (eq) env[std::string(*e, size_t(eq - *e))] = eq + 1;
    }
    // Values from the tester's own shell must not reach the program; the script variable comes
    // back only when a script is given.
    env.erase("DUNFORGE2_SCRIPT");
    env.erase("DUNFORGE2_FRAME_MS");
    env["XDG_DATA_HOME"] = home_.str();
    env["SDL_VIDEODRIVER"] = "dummy";
    env["SDL_AUDIODRIVER"] = "dummy";
    if (!script.empty()) {
        const std::filesystem::path file = home_.path() / "run.script";
        testsupport::WriteText(file, script);
        env["DUNFORGE2_SCRIPT"] = file.string();
    }
    // Applied last, so a test can override anything set above.
    for (const auto& [k, v] : extraEnv) env[k] = v;
    std::vector<std::string> envText;
    for (const auto& [k, v] : env) envText.push_back(k + "=" + v);
    // envText must be complete before pointers into it are taken, since a growing vector moves its
    // strings, and it must outlive the spawn.
    std::vector<char*> envp;
    for (std::string& s : envText) envp.push_back(s.data());
    envp.push_back(nullptr);

    const std::string program = ProgramPath().string();
    const std::string errorsFile = (home_.path() / "stderr.txt").string();
    const std::string cwd = workingDir_.string();
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the directory of the child only. The actions run in the order added, so a relative
    // path used after this one is resolved from cwd.
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    // A file, unlike a pipe, needs no reader while the program runs, so long error output cannot
    // block it.
    posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    result.started = true;

    const auto start = std::chrono::steady_clock::now();
    bool signalled = false;
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the child still runs, which leaves room for the signal and
        // timeout checks below.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            // False when a signal ended the program; the exit code is then left unset.
            result.exited = WIFEXITED(status);
            if (result.exited) result.exitCode = WEXITSTATUS(status);
            break;
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        const bool markerSeen = signalWhenExists && std::filesystem::exists(*signalWhenExists);
        // Either the marker file or the elapsed time triggers the SIGTERM, and the flag keeps it
        // to one. A negative signalAfterMs switches the timed trigger off.
        if (!signalled && (markerSeen || (signalAfterMs >= 0 && ms >= signalAfterMs))) {
            kill(pid, SIGTERM);
            signalled = true;
        }
        if (ms >= timeoutMs) {
            kill(pid, SIGKILL);
            // Blocks until the killed child is reaped, so no zombie stays behind. Its status is
            // not used, and exited is not set.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    result.errors = testsupport::ReadText(errorsFile);
    return result;
}

// Splits at the first '=', so "panel=" gives an empty value and "a=b=c" gives "b=c" for a. Lines
// without '=' are skipped, and a repeated key keeps its last value.
std::map<std::string, std::string> ReadState(const std::filesystem::path& file) {
    std::map<std::string, std::string> values;
    std::istringstream in(testsupport::ReadText(file));
    std::string line;
    while (std::getline(in, line))
        if (size_t eq = line.find('='); eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    return values;
}

// Call it before Run, as it only writes the configuration. The match stops before a line's CR or
// LF, so line endings survive.
void StartInPack(ProgramRun& run, const std::string& pack) {
    std::filesystem::create_directories(run.DataDir());
    std::string config = testsupport::ReadText(testsupport::GameDir() / "Data" / "Config" / "Config.ini");
    config = std::regex_replace(config, std::regex("RunStr=[^\r\n]*"), "RunStr=" + pack);
    testsupport::WriteText(run.DataDir() / "config.ini", config);
}

// With shift 22666, "4000 key down X" becomes "26666 key down X". end gets the unshifted time of
// the last state line, or 0 if there is none, so callers add the shift themselves.
std::string ShiftedSolution(const std::string& name, int shift, int& end) {
    const std::filesystem::path file = testsupport::SourceDir() / "tools" / "gen" / "levels" / (name + ".script");
    std::istringstream in(testsupport::ReadText(file));
    std::string out, line;
    end = 0;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        int ms = 0;
        std::string rest;
        // Blank lines and lines holding only a comment have no leading number and are dropped
        // here.
        if (!(words >> ms)) continue;
        std::getline(words >> std::ws, rest);
        while (!rest.empty() && rest.back() == ' ') rest.pop_back();
        if (rest.rfind("state", 0) == 0) {
            end = ms;
            continue;
        }
        // A close carried over would end the program before the caller's own later lines.
        if (rest.rfind("close", 0) == 0) continue;
        out += std::to_string(ms + shift) + " " + rest + "\n";
    }
    return out;
}

}  // namespace e2e
