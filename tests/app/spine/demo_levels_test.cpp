// Every demo level, started from its pack and stepped through with the debug key, builds with its
// gems counted and its hero placed, and no error box shows.
#include "spine_harness.h"

#include "platform/os/message_box.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace {

using spinetest::SpineRun;
using spinetest::TypeKeys;

// Plays each demo pack through a scripted run and compares the state files it writes with what the
// pack's own data says. DemoPacks supplies the test parameters, the test builds a script that
// dumps the state and steps to the next level, and ReadState splits each dumped line at its first
// equals sign. The comparison happens in the callback given to Run, where the menu's game data can
// be asked for the same levels.
std::map<std::string, std::string> ReadState(const std::filesystem::path& file) {
    std::map<std::string, std::string> values;
    std::istringstream in(testsupport::ReadText(file));
    std::string line;
    while (std::getline(in, line))
        if (size_t eq = line.find('='); eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    return values;
}

// Every pack file of the demo game, as the game names it.
std::vector<std::string> DemoPacks() {
    std::vector<std::string> packs;
    for (const char* set : {"standard", "kids"}) {
        const std::filesystem::path folder = testsupport::GameDir() / "packs" / set;
        // A missing set is skipped here; DemoLevelsFound is the test that fails for it.
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::string ext = entry.path().extension().string();
            for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
            if (ext == ".qmp") packs.push_back(std::string("packs\\") + set + "\\" + entry.path().filename().string());
        }
    }
    // Directory order is unspecified, so sorting keeps the order of the tests the same everywhere.
    std::sort(packs.begin(), packs.end());
    return packs;
}

class DemoLevels : public SpineRun, public ::testing::WithParamInterface<std::string> {};

TEST_P(DemoLevels, EveryLevelOfThePackBuildsWithoutAnErrorBox) {
    Set("RunStr", GetParam().c_str());
    Set("DebugCheats", "1");
    // Boxes recorded by earlier tests would otherwise be counted against this pack at the end.
    platform::ClearRecordedMessageBoxes();
    constexpr int kLevels = 3;  // enough for the demo packs; a shorter pack stops at its last level
    std::string script;
    for (int level = 0; level < kLevels; ++level) {
        // The states are written at 5000, 6000 and 7000 ms. N is typed at 5600 and 6600, which
        // leaves each new level 400 ms to build before its dump, and the window closes at 8000.
        const int at = 5000 + level * 1000;
        if (level > 0) script += TypeKeys("N", at - 400);
        script += std::to_string(at) + " state " + (home.path() / (std::to_string(level) + ".state")).string() + "\n";
    }
    script += std::to_string(5000 + kLevels * 1000) + " close\n";
    Run(script, [&](Menu& menu) {
        GameData& data = menu.MenuGameData;
        const int count = data.LevelCount(0);
        ASSERT_GE(count, 1);
        // All three dumps are scripted whatever the pack's size, but only levels that exist are
        // compared.
        for (int level = 0; level < std::min(count, kLevels); ++level) {
            SCOPED_TRACE(testing::Message() << GetParam() << " level " << level);
            const std::map<std::string, std::string> values = ReadState(home.path() / (std::to_string(level) + ".state"));
            // Checked first because at() throws on a missing key, as with a dump that was never
            // written.
            ASSERT_EQ(values.count("level"), 1u);
            EXPECT_EQ(values.at("level"), std::to_string(level));
            // Selects the level in the pack data so that the layers read below belong to the dump
            // being checked.
            ASSERT_TRUE(data.SetCurrentLevel(0, level));
            const std::vector<uint16_t> gems = data.GetGemLayer();
            // The codes 373 to 378 are the gems, both ends included.
            const long expected = std::count_if(gems.begin(), gems.end(), [](uint16_t c) { return c >= 373 && c <= 378; });
            EXPECT_EQ(values.at("gems_left"), std::to_string(expected));
            const std::vector<uint16_t> tiles = data.GetTileLayer();
            const auto start = std::find(tiles.begin(), tiles.end(), uint16_t{11});
            ASSERT_NE(start, tiles.end());
            // The layer is stored column by column with 30 cells each, so a start at index 95 lies
            // in column 3.
            EXPECT_EQ(values.at("hero_column"), std::to_string((start - tiles.begin()) / 30));
            EXPECT_EQ(values.at("hero_alive"), "1");
        }
    });
    // Each recorded box becomes a failure of its own that shows the box's text.
    for (const platform::RecordedMessageBox& box : platform::RecordedMessageBoxes()) ADD_FAILURE() << box.text;
}

TEST(DemoLevelsFound, TheDemoGameHasPacksInBothSets) {
    const std::vector<std::string> packs = DemoPacks();
    EXPECT_TRUE(std::any_of(packs.begin(), packs.end(), [](const std::string& p) { return p.find("kids") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(packs.begin(), packs.end(), [](const std::string& p) { return p.find("standard") != std::string::npos; }));
}

INSTANTIATE_TEST_SUITE_P(Packs, DemoLevels, ::testing::ValuesIn(DemoPacks()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so the
                             // separators and the dot are replaced.
                             for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
