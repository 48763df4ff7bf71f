// The real program started straight into a pack: each world's first demo level drawn after the
// loading screen, the state report of the level's start, and a scripted run that repeats exactly.
#include "program_run.h"

#include "support/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace {

using e2e::ReadState;
using e2e::StartInPack;

using e2e::ProgramRun;

// All offsets here are in bytes. The first level record starts at byte 12, so its first tile word
// is at 12 + 20 = 32.
constexpr int kPackHeader = 12;
// A record is exactly its 20 leading bytes and two layers of 1200 two-byte cells: 20 + 2 * 2400 =
// 4820.
constexpr int kLevelRecord = 4820;
constexpr int kLayerOffset = 20;  // world word and nine unread words
// Must stay equal to kRows * kColumns, because the layers are sized by this and filled by row and
// column.
constexpr int kCells = 1200;
constexpr int kRows = 30;
constexpr int kColumns = 40;

// The first level of a pack file: its world and its two layers, as column-major cells.
struct FirstLevel {
    std::string pack;  // the game's path of the pack
    int world = 0;
    std::vector<uint16_t> tiles;
    std::vector<uint16_t> gems;
};

// Little-endian: the bytes 0x75 0x01 give 0x0175 = 373. There is no bounds check, so the caller
// must make sure that at + 1 still lies within b.
uint16_t Word(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | (b[at + 1] << 8)); }

std::optional<FirstLevel> ReadFirstLevel(const std::string& set, const std::string& name) {
    const std::vector<uint8_t> bytes = testsupport::ReadBytes(testsupport::GameDir() / "packs" / set / name);
    // The last word read below starts at 12 + 20 + 2400 + 2398 = 4830, so 4832 bytes cover every
    // Word call. A shorter file gives no level.
    if (bytes.size() < size_t(kPackHeader + kLevelRecord)) return std::nullopt;
    FirstLevel level;
    // StartInPack uses this as the replacement text of a regex, where a backslash stands for
    // itself but a dollar sign would not.
    level.pack = "packs\\" + set + "\\" + name;
    level.world = Word(bytes, kPackHeader);
    // The layers are stored row by row; the game keeps them column by column.
    level.tiles.resize(kCells);
    level.gems.resize(kCells);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Row 2, column 3 is cell 2 * 40 + 3 = 83 of the file, 166 bytes into its layer, and
            // lands at index 3 * 30 + 2 = 92 in memory.
            const size_t cell = size_t(row * kColumns + column) * 2;
            level.tiles[size_t(column * kRows + row)] = Word(bytes, kPackHeader + kLayerOffset + cell);
            level.gems[size_t(column * kRows + row)] = Word(bytes, kPackHeader + kLayerOffset + kCells * 2 + cell);
        }
    }
    return level;
}

// For each world, the first demo pack (standard set first) whose first level lies in it.
std::map<int, FirstLevel> FirstLevelPerWorld() {
    std::map<int, FirstLevel> out;
    for (const std::string& set : {std::string("standard"), std::string("kids")}) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(testsupport::GameDir() / "packs" / set)) {
            std::string ext = entry.path().extension().string();
            // Only the extension is lowered, so .QMP matches too while the file name keeps the
            // case needed to open it.
            std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
            if (ext == ".qmp") names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified. Sorting makes the pack kept for a world, the first one
        // found, the same on every machine.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            if (std::optional<FirstLevel> level = ReadFirstLevel(set, name); level && !out.count(level->world))
                out.emplace(level->world, *level);
    }
    return out;
}

// The loading screen holds 3000 ms from the start; the level is on screen well after it.
constexpr int kShotMs = 4500;

TEST(PlayStart, EachWorldsFirstLevelLooksAsBefore) {
    const std::map<int, FirstLevel> levels = FirstLevelPerWorld();
    // With an empty map the loop below would not run at all and the test would pass without
    // starting the program.
    ASSERT_EQ(levels.size(), 3u) << "the demo packs start a level in every world";
    for (const auto& [world, level] : levels) {
        SCOPED_TRACE(level.pack);
        ProgramRun run(testsupport::GameDir());
        StartInPack(run, level.pack);
        const std::filesystem::path shot = run.Scratch() / "play.png";
        const std::filesystem::path state = run.Scratch() / "play.state";
        const e2e::ProgramResult r = run.Run(std::to_string(kShotMs) + " screenshot " + shot.string() + "\n" +
                                             std::to_string(kShotMs) + " state " + state.string() + "\n" +
                                             std::to_string(kShotMs + 100) + " close\n");
        ASSERT_TRUE(r.exited) << r.errors;
        EXPECT_EQ(r.exitCode, 0);
        const std::map<std::string, std::string> values = ReadState(state);
        // at() throws on a missing key, so an empty report is caught here first, with a readable
        // message.
        ASSERT_EQ(values.count("app_mode"), 1u) << "no state was written";
        EXPECT_EQ(values.at("app_mode"), "1");
        EXPECT_EQ(values.at("world"), std::to_string(world));
        testsupport::Image image;
        ASSERT_TRUE(testsupport::ReadPng(shot, &image));
        // Golden names are one higher than the world word: world 0 is compared with
        // play_world1.png.
        EXPECT_TRUE(testsupport::MatchesGolden("e2e/play_world" + std::to_string(world + 1) + ".png",
                                               image.pixels.data(), image.width, image.height));
        // A zero exit code is not taken as proof that everything loaded, so the log and the error
        // output are searched as well.
        const std::string log = testsupport::ReadText(run.LogFile());
        EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;
        // Headless, an error box goes to standard error.
        EXPECT_EQ(r.errors.find("Can't load"), std::string::npos) << r.errors;
        EXPECT_EQ(r.errors.find("can't load from"), std::string::npos) << r.errors;
    }
}

// The expected values are worked out from the pack file by this file's own reader, so they do not
// depend on what the program reports.
TEST(PlayStart, StateReportsTheGemCountAndTheHeroStart) {
    for (const auto& [world, level] : FirstLevelPerWorld()) {
        SCOPED_TRACE(level.pack);
        int gems = 0;
        // Both ends count: each code from 373 to 378 adds one, any other code adds zero.
        for (uint16_t code : level.gems) gems += code >= 373 && code <= 378;
        const auto start = std::find(level.tiles.begin(), level.tiles.end(), uint16_t{11});
        ASSERT_NE(start, level.tiles.end()) << "the demo level has a hero start";
        // The index is column-major, so cell 92 means column 92 / 30 = 3 and row 92 % 30 = 2.
        const int cell = int(start - level.tiles.begin());

        ProgramRun run(testsupport::GameDir());
        StartInPack(run, level.pack);
        const std::filesystem::path state = run.Scratch() / "start.state";
        // The first state after the level load, before anything could have moved.
        const e2e::ProgramResult r = run.Run("3100 state " + state.string() + "\n3200 close\n");
        ASSERT_TRUE(r.exited) << r.errors;
        const std::map<std::string, std::string> values = ReadState(state);
        ASSERT_EQ(values.count("gems_left"), 1u);
        EXPECT_EQ(values.at("gems_left"), std::to_string(gems));
        EXPECT_EQ(values.at("hero_column"), std::to_string(cell / kRows));
        EXPECT_EQ(values.at("hero_row"), std::to_string(cell % kRows));
        EXPECT_EQ(values.at("hero_alive"), "1");
        EXPECT_EQ(values.at("lives"), "5");
        EXPECT_EQ(values.at("level"), "0");
    }
}

// The frames of two runs are compared with each other rather than with a golden, so this checks
// repeatability and not the look.
TEST(PlayStart, TheSameScriptGivesTheSameFrames) {
    // Taken as a copy, because the map is a temporary that is gone after this statement.
    const FirstLevel level = FirstLevelPerWorld().begin()->second;
    std::vector<testsupport::Image> shots;
    for (int attempt = 0; attempt < 2; ++attempt) {
        ProgramRun run(testsupport::GameDir());
        StartInPack(run, level.pack);
        std::string script;
        for (int at : {3600, 5200, 7000}) script += std::to_string(at) + " screenshot " + (run.Scratch() / (std::to_string(at) + ".png")).string() + "\n";
        // Right is held from 4000 to 4800, so the 3600 picture is taken before any input and the
        // other two after it.
        script += "4000 key down Right\n4800 key up Right\n7100 close\n";
        const e2e::ProgramResult r = run.Run(script);
        ASSERT_TRUE(r.exited) << r.errors;
        for (int at : {3600, 5200, 7000}) {
            testsupport::Image image;
            ASSERT_TRUE(testsupport::ReadPng(run.Scratch() / (std::to_string(at) + ".png"), &image)) << at;
            shots.push_back(std::move(image));
        }
    }
    ASSERT_EQ(shots.size(), 6u);
    // Shots 0 to 2 come from the first attempt and 3 to 5 from the second, so i and i + 3 show the
    // same moment.
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(shots[i].pixels == shots[i + 3].pixels) << "screenshot " << i;
}

}  // namespace
