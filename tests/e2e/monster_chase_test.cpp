// The real program on the first level of the "old mine" pack, played by its solution's keys: the
// mummy walks at the hero, falls into the hole he digs in front of it, sits there while he walks
// over it, jumps out and follows him to the exit.
#include "program_run.h"

#include "support/golden.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

using e2e::ReadState;

using e2e::ProgramRun;

// The key lines of the level's solution script.
std::string SolutionKeys() {
    std::istringstream in(
        testsupport::ReadText(testsupport::SourceDir() / "tools" / "gen" / "levels" / "standard_1_old_mine_1.script"));
    std::string keys, line;
    while (std::getline(in, line))
        if (line.find(" key ") != std::string::npos && line[0] != '#') keys += line + "\n";
    return keys;
}

TEST(MonsterChase, TheMummyFallsIntoTheDugHoleClimbsOutAndFollowsTheHero) {
    ProgramRun run(testsupport::GameDir());
    std::filesystem::create_directories(run.DataDir());
    std::string config = testsupport::ReadText(testsupport::GameDir() / "Data" / "Config" / "Config.ini");
    config = std::regex_replace(config, std::regex("RunStr=[^\r\n]*"), "RunStr=packs\\standard\\1_old_mine.qmp");
    testsupport::WriteText(run.DataDir() / "config.ini", config);

    const std::string keys = SolutionKeys();
    ASSERT_NE(keys.find("key down X"), std::string::npos) << "the solution digs to the right";
    std::string script = keys;
    auto state = [&](int at) { return run.Scratch() / ("chase" + std::to_string(at) + ".state"); };
    auto shot = [&](int at) { return run.Scratch() / ("chase" + std::to_string(at) + ".png"); };
    for (int at : {9000, 12000, 14500, 16000, 21880}) script += std::to_string(at) + " state " + state(at).string() + "\n";
    for (int at : {12000, 16000}) script += std::to_string(at) + " screenshot " + shot(at).string() + "\n";
    script += "21980 close\n";
    const e2e::ProgramResult r = run.Run(script);
    ASSERT_TRUE(r.exited) << r.errors;
    EXPECT_EQ(r.exitCode, 0);

    // On its way to the hero: nothing dug yet, nobody trapped.
    const auto coming = ReadState(state(9000));
    ASSERT_EQ(coming.count("monsters_trapped"), 1u) << "no state was written";
    EXPECT_EQ(coming.at("monsters"), "1");
    EXPECT_EQ(coming.at("monsters_trapped"), "0");
    EXPECT_EQ(coming.at("holes"), "0");
    EXPECT_EQ(coming.at("score"), "0");

    // In the hole, which has paid 5.
    const auto inHole = ReadState(state(12000));
    EXPECT_EQ(inHole.at("monsters_trapped"), "1");
    EXPECT_EQ(inHole.at("holes"), "1");
    EXPECT_EQ(inHole.at("score"), "5");

    // Still there after the hero has walked over it.
    const auto passed = ReadState(state(14500));
    EXPECT_EQ(passed.at("monsters_trapped"), "1");
    EXPECT_GE(std::stoi(passed.at("hero_column")), 10);
    EXPECT_EQ(passed.at("hero_alive"), "1");

    // Out again, not crushed, and after him.
    const auto out = ReadState(state(16000));
    EXPECT_EQ(out.at("monsters"), "1");
    EXPECT_EQ(out.at("monsters_trapped"), "0");
    EXPECT_EQ(out.at("monsters_pending"), "0");
    EXPECT_EQ(out.at("hero_alive"), "1");

    const auto end = ReadState(state(21880));
    EXPECT_EQ(end.at("level_complete"), "1");
    EXPECT_EQ(end.at("lives"), "5");

    for (int at : {12000, 16000}) {
        testsupport::Image image;
        ASSERT_TRUE(testsupport::ReadPng(shot(at), &image)) << at;
        EXPECT_TRUE(testsupport::MatchesGolden("e2e/monster_chase_" + std::to_string(at) + ".png", image.pixels.data(),
                                               image.width, image.height));
    }
}

}  // namespace
