// Each demo level's solution script, kept beside the level's text, plays the level headless from
// its start to its exit; the state written at the end says it was completed as the script expects.
#include "program_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using e2e::ReadState;

namespace fs = std::filesystem;

// The last four of these bytes hold the level count, low byte first, as WriteOneLevelPack writes
// it.
constexpr size_t kPackHeaderBytes = 12;
// With two-byte words this is 2 for the world, 18 for the nine words and 4800 for the layers.
constexpr size_t kLevelRecordBytes = 4820;  // the world, nine words, two layers of 1200 words

// Built from this source file's own path, so the scripts are read from the source tree and not
// from the game folder.
fs::path LevelsDir() { return fs::path(__FILE__).parent_path() / "../../../tools/gen/levels"; }

struct Solution {
    std::string name;  // e.g. "kids_1_sunny_steps_2"
    fs::path script;
    std::string packFile;  // the pack in the demo game, e.g. "packs/kids/1_sunny_steps.qmp"
    int level = 0;         // 1-based
};

// gtest finds this by its name and argument type and prints the solution's name in reports, where
// it would otherwise dump the struct's bytes.
void PrintTo(const Solution& solution, std::ostream* out) { *out << solution.name; }

// The file name carries everything: the number after the last underscore is the level, the text
// before the first is the set folder, and what lies between is the pack, which may hold
// underscores itself. A name that does not end in a number makes stoi throw.
std::vector<Solution> FindSolutions() {
    std::vector<Solution> out;
    for (const auto& entry : fs::directory_iterator(LevelsDir())) {
        if (entry.path().extension() != ".script") continue;
        Solution s;
        s.name = entry.path().stem().string();
        s.script = entry.path();
        const size_t last = s.name.rfind('_');
        const std::string pack = s.name.substr(0, last);
        s.level = std::stoi(s.name.substr(last + 1));
        const size_t first = pack.find('_');
        s.packFile = "packs/" + pack.substr(0, first) + "/" + pack.substr(first + 1) + ".qmp";
        out.push_back(s);
    }
    // Directory order is unspecified, so sorting keeps the order of the tests the same on every
    // machine.
    std::sort(out.begin(), out.end(), [](const Solution& a, const Solution& b) { return a.name < b.name; });
    return out;
}

// A pack of the one level, so the run starts in it; its level index is then 0.
void WriteOneLevelPack(const fs::path& from, int level, const fs::path& to) {
    const std::vector<uint8_t> bytes = testsupport::ReadBytes(from);
    // Levels count from 1, so level 3 starts at 12 + 2 * 4820 = 9652. The check below needs the
    // whole record to lie inside the file before it is copied.
    const size_t at = kPackHeaderBytes + size_t(level - 1) * kLevelRecordBytes;
    ASSERT_GE(bytes.size(), at + kLevelRecordBytes) << from;
    // The first eight header bytes are kept as they are, and the count after them is replaced by
    // 1.
    std::vector<uint8_t> one(bytes.begin(), bytes.begin() + 8);
    for (uint8_t b : {1, 0, 0, 0}) one.push_back(b);
    one.insert(one.end(), bytes.begin() + long(at), bytes.begin() + long(at + kLevelRecordBytes));
    testsupport::WriteBytes(to, one);
}

// "# expect key=value key=value" lines of a script.
std::map<std::string, std::string> Expected(const std::string& script) {
    std::map<std::string, std::string> values;
    std::istringstream in(script);
    std::string line;
    while (std::getline(in, line)) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test; the 9 below is the prefix's length.
        if (line.rfind("# expect ", 0) != 0) continue;
        std::istringstream words(line.substr(9));
        std::string word;
        // The word is split at its first '=', so a value may contain more of them. Words without
        // one are skipped, and a key given twice keeps its last value.
        while (words >> word)
            if (size_t eq = word.find('='); eq != std::string::npos) values[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return values;
}

class LevelSolution : public ::testing::TestWithParam<Solution> {};

TEST_P(LevelSolution, WinsTheLevel) {
    const Solution& solution = GetParam();
    e2e::ProgramRun run(testsupport::GameDir());
    const fs::path pack = run.Scratch() / "solution.qmp";
    WriteOneLevelPack(testsupport::GameDir() / solution.packFile, solution.level, pack);
    fs::create_directories(run.DataDir());
    std::string config = testsupport::ReadText(testsupport::GameDir() / "Data" / "Config" / "Config.ini");
    const size_t key = config.find("RunStr=");
    ASSERT_NE(key, std::string::npos);
    // Only the rest of the RunStr line is replaced. If it is the last line and has no line end,
    // the length becomes huge and replace stops at the end of the text.
    config.replace(key, config.find_first_of("\r\n", key) - key, "RunStr=" + pack.string());
    testsupport::WriteText(run.DataDir() / "config.ini", config);

    std::string script = testsupport::ReadText(solution.script);
    const std::map<std::string, std::string> expected = Expected(script);
    // Without this a script that expects nothing would pass whatever the run reached.
    ASSERT_EQ(expected.count("level_complete"), 1u) << "a solution says what it reaches";
    const fs::path state = run.Scratch() / "state.txt";
    // Replaces each marker, seven characters long, with the path in this run's scratch folder, so
    // the script writes its state where the test reads it.
    for (size_t at; (at = script.find("@STATE@")) != std::string::npos;) script.replace(at, 7, state.string());

    const e2e::ProgramResult result = run.Run(script, 120000);
    // The exit code and the state are looked at only once the program is known to have ended by
    // itself within the limit.
    ASSERT_TRUE(result.exited) << result.errors;
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_TRUE(fs::exists(state)) << "the script writes the state at its end";
    const std::map<std::string, std::string> values = ReadState(state);
    // Only the keys the script names are compared; other values in the state are ignored.
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(values.count(name)) << name;
        EXPECT_EQ(values.at(name), value) << name;
    }
}

// Works out the script name for every level in the packs and looks for it among those found. As
// each level has a different name, equal totals at the end then mean that no script is left over.
TEST(LevelSolutions, EveryDemoLevelHasOne) {
    std::vector<std::string> names;
    for (const Solution& solution : FindSolutions()) names.push_back(solution.name);
    int levels = 0;
    for (const auto& entry : fs::directory_iterator(LevelsDir())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".txt" || name == "README.txt") continue;
        const std::string pack = entry.path().stem().string();
        const size_t first = pack.find('_');
        const fs::path packFile = testsupport::GameDir() / "packs" / pack.substr(0, first) / (pack.substr(first + 1) + ".qmp");
        const size_t bytes = testsupport::ReadBytes(packFile).size();
        ASSERT_GT(bytes, kPackHeaderBytes) << packFile;
        // The count comes from the file's size, not its header: 9652 bytes give (9652 - 12) / 4820
        // = 2 levels.
        const size_t count = (bytes - kPackHeaderBytes) / kLevelRecordBytes;
        for (size_t level = 1; level <= count; ++level) {
            ++levels;
            const std::string script = pack + "_" + std::to_string(level);
            EXPECT_NE(std::find(names.begin(), names.end(), script), names.end()) << script << ".script is missing";
        }
    }
    EXPECT_EQ(size_t(levels), names.size()) << "a script for a level that does not exist";
}

// The scripts are listed while gtest registers its tests, so a new script becomes a test without a
// change here. Its name becomes the test's name and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DemoLevels, LevelSolution, ::testing::ValuesIn(FindSolutions()),
                         [](const ::testing::TestParamInfo<Solution>& info) { return info.param.name; });

}  // namespace
