// One headless run from the logos through every menu screen and every in-game panel, driven only by
// scripted keys and the mouse as a player goes; each stop is confirmed through the state report and
// its frame compared with a golden image.
#include "program_run.h"

#include "support/golden.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using e2e::ProgramRun;
using e2e::ReadState;
using e2e::ShiftedSolution;

std::string At(int ms, const std::string& event) { return std::to_string(ms) + " " + event + "\n"; }
// A key pressed and released a few frames later.
std::string Key(int at, const char* key) {
    return At(at, std::string("key down ") + key) + At(at + 50, std::string("key up ") + key);
}
std::string Click(int at) { return At(at, "mouse down 1") + At(at + 50, "mouse up 1"); }

// A moment of the run where the state is read and the frame kept: a menu screen (`screen` >= 0)
// or a panel in play.
struct Stop {
    std::string name;
    int at = 0;
    int screen = -1;
    std::string panel;
    std::map<std::string, std::string> also;  // further values the state must hold there
};

TEST(Tour, EveryMenuScreenAndEveryPanelInPlayLooksAsItShould) {
    ProgramRun run(testsupport::GameDir());
    std::string script;
    std::vector<Stop> stops;
    const auto menu = [&](const char* name, int at, int screen) {
        stops.push_back({std::string("menu_") + name, at, screen, "", {}});
    };
    const auto panel = [&](const char* name, int at, const char* which, std::map<std::string, std::string> also) {
        stops.push_back({std::string("panel_") + name, at, -1, which, std::move(also)});
    };

    // Each screen reached by keys from the main screen's PLAY button, its frame taken once its
    // panel has slid in, and left with Escape, which puts the pointer back on PLAY.
    menu("main", 20000, 0);
    script += Key(20100, "Down") + Key(20200, "Return");
    menu("highscores", 21000, 2);
    script += Key(21100, "Escape");
    script += Key(21700, "Down") + Key(21800, "Down") + Key(21900, "Return");
    menu("options", 22700, 1);
    // The pointer starts on OK; the controls page's button lies above and to the right of it.
    script += At(22800, "mouse move 65 -30") + Click(22850);
    menu("key_bindings", 23700, 8);
    script += Key(23800, "Escape") + Key(24400, "Escape");
    script += Key(25000, "Down") + Key(25100, "Down") + Key(25200, "Down") + Key(25300, "Return");
    menu("help", 26100, 3);
    script += Key(26200, "Escape");
    for (int i = 0; i < 4; ++i) script += Key(26800 + 100 * i, "Down");
    script += Key(27200, "Return");
    menu("quit", 28000, 4);
    script += Key(28100, "Escape");
    script += Key(28700, "Return");
    menu("game_choice", 29500, 9);
    // The player button lies below the normal set's, where PLAY put the pointer.
    script += At(29600, "mouse move 0 55") + Click(29650);
    menu("players", 30500, 7);
    // Back on the game choice with the pointer on the normal set: its level map.
    script += Key(30600, "Escape") + Key(31200, "Return");
    menu("level_map", 32000, 6);
    // START on the first pack's first level. Its solution was recorded from a run started in the
    // pack, whose play began 22666 ms earlier than play released at 25300 would; the release
    // here is a whole number of frames later, so every key lands on the same frame of play.
    const int startReleased = 25300 + 12 * 565;
    script += Key(startReleased - 50, "Return");
    const int shift = 22666 + (startReleased - 25300);
    int end = 0;
    script += ShiftedSolution("standard_1_old_mine_1", shift, end);
    ASSERT_GT(end, 0);
    // The first level of the first pack shows its tutorial once the level is on screen.
    panel("tutorial", shift + 5200, "tutorial", {{"level", "0"}, {"paused", "0"}});
    const int won = end + shift;
    panel("completed", won + 600, "completed", {{"level", "0"}, {"level_complete", "1"}, {"gems_left", "0"}});
    // Any key closes the level's panel; the next level opens, and in it the pause panel.
    script += Key(won + 700, "Return");
    const int next = won + 4500;
    script += Key(next, "Escape");
    panel("pause", next + 1200, "pause", {{"level", "1"}, {"paused", "1"}});
    // Its fourth button shows the help; Escape closes it again.
    for (int i = 0; i < 3; ++i) script += Key(next + 1300 + 100 * i, "Down");
    script += Key(next + 1600, "Return");
    panel("help", next + 2800, "help", {{"level", "1"}, {"paused", "1"}});
    script += Key(next + 2900, "Escape");
    script += Key(next + 4000, "M");
    panel("map", next + 5200, "map", {{"level", "1"}, {"paused", "1"}});
    script += Key(next + 5300, "Space");
    // Every restart from the pause panel costs a life; the fifth one leaves none and ends the game.
    // The panel's buttons answer once its appear animation is over, a little after a second.
    int cycle = next + 6500;
    for (int life = 0; life < 5; ++life, cycle += 4500)
        script += Key(cycle, "Escape") + Key(cycle + 1300, "Down") + Key(cycle + 1500, "Return");
    panel("gameover", cycle - 4500 + 3600, "gameover", {{"level", "1"}, {"game_over", "1"}, {"lives", "0"}});

    const auto stateFile = [&](const Stop& s) { return run.Scratch() / (s.name + ".state"); };
    const auto shotFile = [&](const Stop& s) { return run.Scratch() / (s.name + ".png"); };
    int last = 0;
    for (const Stop& s : stops) {
        script += At(s.at, "state " + stateFile(s).string()) + At(s.at, "screenshot " + shotFile(s).string());
        last = std::max(last, s.at);
    }
    script += At(last + 100, "close");

    const e2e::ProgramResult r = run.Run(script);
    ASSERT_TRUE(r.exited) << r.errors;
    EXPECT_EQ(r.exitCode, 0) << r.errors;

    for (const Stop& s : stops) {
        SCOPED_TRACE(s.name);
        const auto state = ReadState(stateFile(s));
        ASSERT_EQ(state.count("panel"), 1u) << "no state was written";
        if (s.screen >= 0) {
            EXPECT_EQ(state.at("app_mode"), "0");
            EXPECT_EQ(state.at("screen"), std::to_string(s.screen));
        } else {
            EXPECT_EQ(state.at("app_mode"), "1");
            EXPECT_EQ(state.at("panel"), s.panel);
            EXPECT_EQ(state.at("fade"), "100") << "the frame is taken in the clear";
        }
        for (const auto& [key, value] : s.also) {
            ASSERT_EQ(state.count(key), 1u) << key;
            EXPECT_EQ(state.at(key), value) << key;
        }
        testsupport::Image image;
        ASSERT_TRUE(testsupport::ReadPng(shotFile(s), &image));
        EXPECT_TRUE(testsupport::MatchesGolden("e2e/tour/" + s.name + ".png", image.pixels.data(), image.width,
                                               image.height));
    }
}

}  // namespace
