// The state report of a scripted run: its keys in order, empty values outside play, and the
// level's values once play has started.
#include "spine_harness.h"

#include "app/spine/state_report.h"
#include "engine/core/handover.h"
#include "game/scene/game_scene.h"
#include "game/scene/monster_pass.h"
#include "game/world/game_globals.h"

#include <map>
#include <sstream>

namespace {

using spinetest::SpineRun;

// The keys every report holds; parts of the game add keys of their own.
const std::vector<std::string> kKeys = {"app_mode",    "set",          "pack",          "level",     "world",
                                        "lives",       "score",        "gems_left",     "level_complete",
                                        "game_over",   "restart_state", "paused",       "hero_column",
                                        "hero_row",    "hero_alive",   "held_item",     "monsters",
                                        "monsters_trapped", "monsters_pending", "holes", "open_exits", "exits",
                                        "hero_state",  "hero_x",       "hero_y",        "panel",         "fade",
                                        "frame"};

// The keys in their order and their values; fails the test on a line that is not key=value.
std::vector<std::pair<std::string, std::string>> ParseReport(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        EXPECT_NE(eq, std::string::npos) << line;
        if (eq == std::string::npos) continue;
        out.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return out;
}

std::map<std::string, std::string> AsMap(const std::vector<std::pair<std::string, std::string>>& lines) {
    return {lines.begin(), lines.end()};
}

TEST_F(SpineRun, StateEventWritesEveryKeyAndLeavesPlayEmptyInTheMenu) {
    const std::filesystem::path file = home.path() / "menu.state";
    Run("20000 state " + file.string() + "\n20100 close\n", [](Menu&) {});
    const auto lines = ParseReport(testsupport::ReadText(file));
    // Every published key, in its order; later keys may stand between them, none twice.
    size_t at = 0;
    for (const std::string& key : kKeys) {
        while (at < lines.size() && lines[at].first != key) ++at;
        EXPECT_LT(at, lines.size()) << "missing or out of order: " << key;
    }
    EXPECT_EQ(AsMap(lines).size(), lines.size()) << "a key written twice";
    const auto values = AsMap(lines);
    EXPECT_EQ(values.at("app_mode"), "0");
    EXPECT_EQ(values.at("set"), "1");
    EXPECT_EQ(values.at("level"), "0");
    for (const char* key : {"lives", "score", "gems_left", "hero_column", "hero_row", "hero_alive", "monsters", "panel", "fade"})
        EXPECT_EQ(values.at(key), "") << key;
    EXPECT_GT(std::stoll(values.at("frame")), 0);
}

TEST_F(SpineRun, StateInPlayReportsTheLevelAndTheHero) {
    Set("RunStr", "packs\\standard\\1_old_mine.qmp");
    const std::filesystem::path file = home.path() / "play.state";
    Run("5000 state " + file.string() + "\n5100 close\n", [&](Menu& menu) {
        const std::string text = testsupport::ReadText(file);
        const auto values = AsMap(ParseReport(text));
        for (const std::string& key : kKeys) ASSERT_EQ(values.count(key), 1u) << key << "\n" << text;
        EXPECT_EQ(values.at("app_mode"), "1");
        EXPECT_EQ(values.at("world"), std::to_string(menu.MenuGameData.GetWorld()));
        EXPECT_EQ(values.at("lives"), "5");
        EXPECT_EQ(values.at("hero_alive"), "1");
        EXPECT_EQ(values.at("paused"), "0");
        EXPECT_EQ(values.at("panel"), "");
        EXPECT_EQ(values.at("fade"), "100");
        EXPECT_EQ(values.at("monsters"), std::to_string(CountMonsters(PlayScene).living));
        EXPECT_EQ(values.at("monsters_pending"), "0");
        // The report is what the game holds at that moment.
        const auto now = AsMap(ParseReport(StateReportText()));
        EXPECT_EQ(now.at("gems_left"), values.at("gems_left"));
        EXPECT_EQ(now.at("hero_column"), std::to_string(PlayScene.hero->column));
    });
}

TEST_F(SpineRun, AStateFileThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    const std::filesystem::path file = home.path() / "missing_folder" / "x.state";
    EXPECT_EQ(Run("100 state " + file.string() + "\n200 close\n", [](Menu&) {}), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
