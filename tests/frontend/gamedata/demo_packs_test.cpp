// The generated demo game: both sets' packs read back exactly as their level texts draw them.
#include "frontend/gamedata/game_data.h"

#include "frontend/gamedata/level_pack.h"
#include "game_dir_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Character to tile number, kept apart from the generator so that an error there is not repeated
// here. A character found neither here nor in the level's legend makes at() throw, which fails the
// test.
const std::map<char, uint16_t> kTiles{
    {'.', 0},   {'#', 1},   {'%', 2},   {'=', 3},   {'~', 4},   {':', 5},   {'H', 6},   {'^', 7},
    {'-', 8},   {'E', 9},   {'D', 10},  {'P', 11},  {'u', 12},  {'v', 13},  {'w', 14},  {'U', 27},
    {'V', 28},  {'W', 29},  {'G', 142}, {'g', 143}, {'O', 144}, {'o', 145}, {'M', 146}, {'N', 147}, {'R', 156}, {'S', 157},
    {'k', 268}, {'t', 269}, {'b', 271}, {'f', 272}, {'*', 483}};

// The levels of one text file, read with this test's own reading of the format.
LevelPack LevelsFromText(const fs::path& file) {
    std::ifstream in(file);
    LevelPack levels;
    std::string line;
    std::map<char, uint16_t> legend;  // the level's own characters
    while (std::getline(in, line)) {
        // A "level " line opens a new record. The legend is cleared with it, so characters defined
        // for one level do not carry over, and the lines that follow write to levels.back().
        if (line.rfind("level ", 0) == 0) {
            levels.emplace_back();
            legend.clear();
        }
        // The character stands at position 7 and its number starts at 9: "legend q 300" maps 'q'
        // to 300.
        if (line.rfind("legend ", 0) == 0) legend[line.at(7)] = uint16_t(std::stoi(line.substr(9)));
        if (line.rfind("world ", 0) == 0) levels.back().words[0] = uint16_t(std::stoi(line.substr(6)));
        if (line == "tiles" || line == "gems") {
            // Word 0 is the world, the 1200 tiles start at word 10 and the 1200 gems at word 1210.
            // Both are stored row by row with 40 columns, so the tile at row 1, column 2 is word
            // 10 + 40 + 2 = 52.
            const size_t base = line == "tiles" ? 10 : 1210;
            for (int row = 0; row < 30; ++row) {
                std::getline(in, line);
                for (int col = 0; col < 40; ++col) {
                    const char ch = line.at(col);
                    // For tiles the level's own legend goes before kTiles. For gems '.' is 0 and
                    // the digits count up from 373, so '3' becomes 375.
                    levels.back().words[base + row * 40 + col] =
                        base == 10 ? (legend.count(ch) ? legend.at(ch) : kTiles.at(ch)) : ch == '.' ? 0 : uint16_t(373 + ch - '1');
                }
            }
        }
    }
    return levels;
}

TEST(DemoPacks, ThePacksReadBackAsTheirLevelTextsDrawThem) {
    // Found from this file, so the test does not depend on the environment naming the sources.
    const fs::path levels = fs::path(__FILE__).parent_path() / "../../../tools/gen/levels";
    std::set<int> worlds[2];
    int packs[2] = {0, 0};
    for (const auto& entry : fs::directory_iterator(levels)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".txt" || name == "README.txt") continue;
        const bool easy = name.rfind("kids_", 0) == 0;
        // Cuts the name after its first underscore: "kids_1_sunny_steps.txt" becomes
        // "packs/kids/1_sunny_steps.txt", and the next line swaps the last three letters for
        // "qmp". Names without the "kids_" prefix go to the standard set.
        const std::string pack = (easy ? "packs/kids/" : "packs/standard/") + name.substr(name.find('_') + 1);
        const fs::path packFile = testsupport::GameDir() / (pack.substr(0, pack.size() - 3) + "qmp");
        const LevelPack expected = LevelsFromText(entry.path());
        const LevelPack read = ReadLevelPack(packFile.string());
        ASSERT_GE(expected.size(), 3u) << name;
        EXPECT_EQ(read, expected) << name;
        EXPECT_TRUE(fs::exists(PackPicturePath(packFile.string()))) << name;
        for (const LevelRecord& level : read) {
            worlds[easy ? 0 : 1].insert(level.World());
            // Counts tile 11, written 'P' in the level texts, which must occur exactly once in a
            // level.
            int starts = 0;
            for (int c = 0; c < 40; ++c)
                for (int r = 0; r < 30; ++r) starts += level.Tile(c, r) == 11;
            EXPECT_EQ(starts, 1) << name;
        }
        ++packs[easy ? 0 : 1];
    }
    for (int set = 0; set < 2; ++set) {
        EXPECT_GE(packs[set], 2) << set;
        // Taken together, a set's packs must use worlds 0, 1 and 2 and no other value.
        EXPECT_EQ(worlds[set], (std::set<int>{0, 1, 2})) << set;
    }
}

TEST(DemoPacks, TheGameFindsBothSetsInTheDemoDirectory) {
    // The temporary home keeps the game's data folder out of the demo directory. These three
    // objects are declared before GameData so that they outlive it, because it still saves its
    // store when it is destroyed.
    testsupport::TempDir home;
    testsupport::ScopedCwd cwd(testsupport::GameDir());
    testsupport::ScopedEnv xdg("XDG_DATA_HOME", home.str());
    GameData data;
    for (int set = 0; set < 2; ++set) {
        ASSERT_GE(data.PackNames[set].size(), 2u);
        for (const LevelPack& pack : data.Packs[set]) EXPECT_GE(pack.size(), 3u);
    }
    EXPECT_EQ(data.PackNames[0][0], "packs\\kids\\1_sunny_steps.qmp");
    EXPECT_FALSE(data.RunStrMode);
    EXPECT_EQ(data.GetTileLayer().size(), 1200u);
}

}  // namespace
