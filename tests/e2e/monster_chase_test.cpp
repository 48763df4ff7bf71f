// The real program on the first level of the "old mine" pack: the mummy comes down the ladder after
// the hero, walks into the hole he digs in front of it, sits there, jumps out and catches him.
#include "program_run.h"

#include "support/golden.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

using e2e::ProgramRun;

std::map<std::string, std::string> ReadState(const std::filesystem::path& file) {
    std::map<std::string, std::string> values;
    std::istringstream in(testsupport::ReadText(file));
    std::string line;
    while (std::getline(in, line))
        if (size_t eq = line.find('='); eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    return values;
}

// The hero runs to the ladder, climbs onto the brick floor above, runs on and digs a hole behind
// him just before the mummy, following him down the ladder, comes along that floor.
const char* const kMoves =
    "4300 key down Right\n"
    "5230 key up Right\n"
    "5230 key down Up\n"
    "5900 key up Up\n"
    "5900 key down Right\n"
    "6850 key up Right\n"
    "6900 key down Z\n"
    "7000 key up Z\n"
    "7600 key down Right\n"
    "8200 key up Right\n";

constexpr int kTimes[] = {7000, 9000, 12750, 13750};

TEST(MonsterChase, TheMummyFallsIntoTheDugHoleClimbsOutAndCatchesTheHero) {
    ProgramRun run(testsupport::GameDir());
    std::filesystem::create_directories(run.DataDir());
    std::string config = testsupport::ReadText(testsupport::GameDir() / "Data" / "Config" / "Config.ini");
    config = std::regex_replace(config, std::regex("RunStr=[^\r\n]*"), "RunStr=packs\\standard\\1_old_mine.qmp");
    testsupport::WriteText(run.DataDir() / "config.ini", config);

    std::string script = kMoves;
    auto state = [&](int at) { return run.Scratch() / ("chase" + std::to_string(at) + ".state"); };
    auto shot = [&](int at) { return run.Scratch() / ("chase" + std::to_string(at) + ".png"); };
    for (int at : kTimes) script += std::to_string(at) + " state " + state(at).string() + "\n";
    for (int at : {9000, 12750}) script += std::to_string(at) + " screenshot " + shot(at).string() + "\n";
    script += "13800 close\n";
    const e2e::ProgramResult r = run.Run(script);
    ASSERT_TRUE(r.exited) << r.errors;
    EXPECT_EQ(r.exitCode, 0);

    // On its way down the ladder: nothing dug yet, nobody trapped.
    const auto onLadder = ReadState(state(7000));
    ASSERT_EQ(onLadder.count("monsters_trapped"), 1u) << "no state was written";
    EXPECT_EQ(onLadder.at("monsters"), "1");
    EXPECT_EQ(onLadder.at("monsters_trapped"), "0");
    EXPECT_EQ(onLadder.at("holes"), "0");
    EXPECT_EQ(onLadder.at("hero_alive"), "1");

    // In the hole, which has paid 5.
    const auto inHole = ReadState(state(9000));
    EXPECT_EQ(inHole.at("monsters_trapped"), "1");
    EXPECT_EQ(inHole.at("holes"), "1");
    EXPECT_EQ(std::stoi(inHole.at("score")) % 100, 65);  // a gem (160) on the way, then the fall (5)
    EXPECT_EQ(inHole.at("hero_row"), "5");

    // Out again after its 300 time units, and after the hero.
    const auto out = ReadState(state(12750));
    EXPECT_EQ(out.at("monsters"), "1");
    EXPECT_EQ(out.at("monsters_trapped"), "0");
    EXPECT_EQ(out.at("monsters_pending"), "0");
    EXPECT_EQ(out.at("hero_alive"), "1");

    const auto caught = ReadState(state(13750));
    EXPECT_EQ(caught.at("hero_alive"), "0");
    EXPECT_EQ(caught.at("lives"), "4");

    for (int at : {9000, 12750}) {
        testsupport::Image image;
        ASSERT_TRUE(testsupport::ReadPng(shot(at), &image)) << at;
        EXPECT_TRUE(testsupport::MatchesGolden("e2e/monster_chase_" + std::to_string(at) + ".png", image.pixels.data(),
                                               image.width, image.height));
    }
}

}  // namespace
