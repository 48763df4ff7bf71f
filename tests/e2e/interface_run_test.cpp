// The real program in play with scripted keys: the pause panel into the main menu, and the level
// map opened and closed, read back through the state report.
#include "program_run.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

using e2e::ReadState;
using e2e::StartInPack;

using e2e::ProgramRun;

// A script line at `ms`.
std::string At(int ms, const std::string& event) { return std::to_string(ms) + " " + event + "\n"; }

TEST(InterfaceRun, EscapePausesAndMainMenuLeavesPlay) {
    ProgramRun run(testsupport::GameDir());
    StartInPack(run, "packs\\standard\\1_old_mine.qmp");
    const auto state = [&](const char* name) { return run.Scratch() / name; };
    std::string script;
    script += At(4500, "state " + state("playing").string());  // the level has faded in
    script += At(4600, "key down Escape") + At(4700, "key up Escape");
    script += At(6500, "state " + state("paused").string());
    script += At(6600, "key down Up") + At(6700, "key up Up");  // wraps to the main-menu button
    script += At(6800, "key down Return") + At(6900, "key up Return");
    script += At(7000, "state " + state("leaving").string());
    script += At(10000, "state " + state("menu").string());
    script += At(10100, "close");
    const e2e::ProgramResult r = run.Run(script);
    ASSERT_TRUE(r.exited) << r.errors;
    EXPECT_EQ(r.exitCode, 0);

    const auto playing = ReadState(state("playing"));
    ASSERT_EQ(playing.count("panel"), 1u) << "no state was written";
    EXPECT_EQ(playing.at("app_mode"), "1");
    EXPECT_EQ(playing.at("panel"), "");
    EXPECT_EQ(playing.at("fade"), "100");
    EXPECT_EQ(playing.at("paused"), "0");

    const auto paused = ReadState(state("paused"));
    EXPECT_EQ(paused.at("panel"), "pause");
    EXPECT_EQ(paused.at("paused"), "1");

    const auto leaving = ReadState(state("leaving"));
    EXPECT_EQ(leaving.at("app_mode"), "1");
    EXPECT_EQ(leaving.at("panel"), "pause");  // closing, then the fade to black

    const auto menu = ReadState(state("menu"));
    EXPECT_EQ(menu.at("app_mode"), "0");
    EXPECT_EQ(menu.at("panel"), "");
}

TEST(InterfaceRun, TheMapKeyShowsTheLevelMapUntilAnyKey) {
    ProgramRun run(testsupport::GameDir());
    StartInPack(run, "packs\\standard\\1_old_mine.qmp");
    const auto state = [&](const char* name) { return run.Scratch() / name; };
    std::string script;
    script += At(4600, "key down M") + At(4700, "key up M");  // the map key of the shipped Controls.ini
    script += At(6000, "state " + state("map").string());
    script += At(6100, "key down Space") + At(6200, "key up Space");
    script += At(7500, "state " + state("back").string());
    script += At(7600, "close");
    const e2e::ProgramResult r = run.Run(script);
    ASSERT_TRUE(r.exited) << r.errors;
    const auto map = ReadState(state("map"));
    ASSERT_EQ(map.count("panel"), 1u) << "no state was written";
    EXPECT_EQ(map.at("panel"), "map");
    EXPECT_EQ(map.at("paused"), "1");
    const auto back = ReadState(state("back"));
    EXPECT_EQ(back.at("panel"), "");
    EXPECT_EQ(back.at("paused"), "0");
}

}  // namespace
