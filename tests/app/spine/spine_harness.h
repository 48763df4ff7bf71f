// Runs the whole program inside a test: a data home of its own, the demo game directory as the
// working directory, a script on the virtual clock, and a look at the state it ends in.
#pragma once

#include "app/spine/spine.h"
#include "frontend/menu/menu.h"
#include "platform/audio/audio.h"
#include "platform/os/ini.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace spinetest {

// A run of the demo game; settings are written over the shipped config.ini before the menu reads it.
class SpineRun : public ::testing::Test {
protected:
    void SetUp() override {
        home_.emplace("XDG_DATA_HOME", home.str());
        frame_.emplace("DUNFORGE2_FRAME_MS", "12");
        cwd_.emplace(testsupport::GameDir());
        std::filesystem::create_directories(DataDir());
        std::filesystem::copy_file(testsupport::GameDir() / "Data" / "Config" / "Config.ini", DataDir() / "config.ini");
    }

    std::filesystem::path DataDir() const { return home.path() / "Vantorel" / "Quillmoor2"; }

    void Set(const std::string& key, const std::string& value) {
        platform::WriteProfileString("CONFIG", key, value, (DataDir() / "config.ini").string());
    }

    // Runs the program with the script and calls `check` before the menu (and its game data) is gone.
    int Run(const std::string& script, const std::function<void(Menu&)>& check) {
        const std::filesystem::path file = home.path() / "run.script";
        testsupport::WriteText(file, script);
        testsupport::ScopedEnv scripted("DUNFORGE2_SCRIPT", file.string());
        Menu menu;
        FrontEndMenu = &menu;
        const int result = WinMain(nullptr, nullptr, nullptr, 0);
        check(menu);
        FrontEndMenu = nullptr;
        // As the program does after its run: no mixing while the globals are destroyed.
        platform::CloseAudio();
        return result;
    }

    testsupport::TempDir home;

private:
    std::optional<testsupport::ScopedEnv> home_;
    std::optional<testsupport::ScopedEnv> frame_;
    std::optional<testsupport::ScopedCwd> cwd_;
};

// Script lines pressing and letting go of each letter of `keys`, from `at` on.
inline std::string TypeKeys(const std::string& keys, int at, int step = 100) {
    std::string out;
    for (char k : keys) {
        out += std::to_string(at) + " key down " + std::string(1, k) + "\n";
        out += std::to_string(at + step / 2) + " key up " + std::string(1, k) + "\n";
        at += step;
    }
    return out;
}

}  // namespace spinetest
