// The hero steered by a script through a level of its own: he runs to a ladder, climbs it, walks
// onto a ledge and digs; the hole opens, stays open and refills. The state report follows him and
// frames show him running, digging, and the open hole.
#include "e2e/program_run.h"

#include "support/golden.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

namespace {

using e2e::ReadState;

namespace fs = std::filesystem;

// Columns 0 to 19 of rows 0 to 14, the part of the level in view; the rest stays empty.
// The hero starts in column 2 of row 10; the ladder in column 9 leads onto the ledge of row 6.
const char* const kRows[] = {
    "====================",
    "=..................=",
    "=..................=",
    "=..................=",
    "=..................=",
    "=..................=",
    "=########H#########=",
    "=........H.........=",
    "=........H.........=",
    "=........H.........=",
    "=.P......H=........=",
    "====================",
};

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

uint16_t Code(char c) {
    switch (c) {
    case '#': return 1;
    case '=': return 3;
    case 'H': return 6;
    case 'P': return 11;
    default: return 0;
    }
}

// A pack of one level of the third world, whose night sky has no drifting clouds (their places
// follow the random numbers every other part of play draws), with one gem out of the way.
std::vector<uint8_t> PackBytes() {
    std::vector<uint8_t> out = {'M', 'Q', 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    PutU16(out, 2);
    for (int i = 0; i < 9; ++i) PutU16(out, 0);
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 40; ++column)
            PutU16(out, row < int(std::size(kRows)) && column < 20 ? Code(kRows[row][column]) : 0);
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 40; ++column) PutU16(out, row == 1 && column == 18 ? 373 : 0);
    return out;
}

// The demo game directory seen through links, with its own standard pack.
fs::path GameWithPack(const fs::path& root) {
    for (const auto& entry : fs::directory_iterator(testsupport::GameDir())) {
        if (entry.path().filename() == "packs") continue;
        fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    }
    fs::create_directories(root / "packs" / "standard");
    fs::create_directory_symlink(testsupport::GameDir() / "packs" / "kids", root / "packs" / "kids");
    testsupport::WriteBytes(root / "packs" / "standard" / "hero_walk.qmp", PackBytes());
    return root;
}

int Int(const std::map<std::string, std::string>& state, const char* key) {
    auto it = state.find(key);
    return it == state.end() || it->second.empty() ? -99999 : std::stoi(it->second);
}

// A w by h part of the image from (left, top); pixels outside the image read as 0.
std::vector<uint32_t> Crop(const testsupport::Image& image, int left, int top, int w, int h) {
    std::vector<uint32_t> out(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = left + x, sy = top + y;
            if (sx >= 0 && sx < image.width && sy >= 0 && sy < image.height)
                out[size_t(y) * size_t(w) + size_t(x)] = image.pixels[size_t(sy) * size_t(image.width) + size_t(sx)];
        }
    return out;
}

TEST(HeroPlay, RunsClimbsDigsAndTheHoleRefills) {
    testsupport::TempDir game;
    GameWithPack(game.path());
    e2e::ProgramRun run(game.path());
    fs::create_directories(run.DataDir());
    std::string config = testsupport::ReadText(testsupport::GameDir() / "Data" / "Config" / "Config.ini");
    config = std::regex_replace(config, std::regex("RunStr=[^\r\n]*"), "RunStr=packs\\standard\\hero_walk.qmp");
    testsupport::WriteText(run.DataDir() / "config.ini", config);

    const fs::path dir = run.Scratch();
    auto state = [&](int ms, const char* name) {
        return std::to_string(ms) + " state " + (dir / name).string() + "\n";
    };
    auto shot = [&](int ms, const char* name) {
        return std::to_string(ms) + " screenshot " + (dir / name).string() + "\n";
    };
    std::string script;
    script += state(3300, "start.state");
    script += "4600 key down Right\n" + shot(5400, "running.png") + state(5400, "running.state");
    script += "7000 key up Right\n" + state(7100, "at_ladder.state");
    script += "7200 key down Up\n9000 key up Up\n" + state(9100, "on_ledge.state");
    script += "9200 key down Right\n9700 key up Right\n";
    script += "9800 key down X\n9900 key up X\n" + shot(9900, "digging.png") + state(9900, "digging.state");
    // The hole open, long after the foam of its digging has gone.
    script += shot(13000, "hole.png") + state(13000, "dug.state");
    script += state(18500, "refilled.state");
    script += "18600 close\n";
    const e2e::ProgramResult r = run.Run(script, 120000);
    ASSERT_TRUE(r.exited) << r.errors;
    EXPECT_EQ(r.exitCode, 0) << r.errors;

    const auto start = ReadState(dir / "start.state");
    EXPECT_EQ(start.at("app_mode"), "1");
    EXPECT_EQ(start.at("hero_state"), "appearing");
    EXPECT_EQ(Int(start, "hero_x"), 100);
    EXPECT_EQ(Int(start, "hero_y"), 440);
    EXPECT_EQ(Int(start, "lives"), 5);
    EXPECT_EQ(Int(start, "holes"), 0);

    const auto running = ReadState(dir / "running.state");
    EXPECT_EQ(running.at("hero_state"), "running_right");
    EXPECT_GT(Int(running, "hero_x"), 100);

    // Stopped by the wall at the ladder's column centre.
    const auto ladder = ReadState(dir / "at_ladder.state");
    EXPECT_EQ(Int(ladder, "hero_x"), 380);
    EXPECT_EQ(Int(ladder, "hero_y"), 440);

    // On top of the ladder, standing on the ledge's line.
    const auto ledge = ReadState(dir / "on_ledge.state");
    EXPECT_EQ(Int(ledge, "hero_x"), 380);
    EXPECT_EQ(Int(ledge, "hero_y"), 240);

    const auto digging = ReadState(dir / "digging.state");
    EXPECT_EQ(digging.at("hero_state"), "digging_right");

    const auto dug = ReadState(dir / "dug.state");
    EXPECT_EQ(Int(dug, "holes"), 1);
    EXPECT_EQ(dug.at("hero_state"), "standing");
    EXPECT_EQ(Int(dug, "hero_y"), 240);

    const auto refilled = ReadState(dir / "refilled.state");
    EXPECT_EQ(Int(refilled, "holes"), 0);
    EXPECT_EQ(refilled.at("hero_state"), "standing");
    EXPECT_EQ(Int(refilled, "hero_x"), Int(dug, "hero_x"));
    EXPECT_EQ(Int(refilled, "lives"), 5);
    EXPECT_EQ(Int(refilled, "restart_state"), 0);
    EXPECT_EQ(Int(refilled, "game_over"), 0);

    // The frames around the hero (the level fits the view, so its pixels are the screen's): what
    // the rest of the screen shows belongs to other parts of the game.
    const std::pair<const char*, const std::map<std::string, std::string>*> shots[] = {
        {"running", &running}, {"digging", &digging}, {"hole", &dug}};
    for (const auto& [name, at] : shots) {
        testsupport::Image image;
        ASSERT_TRUE(testsupport::ReadPng(dir / (std::string(name) + ".png"), &image)) << name;
        const std::vector<uint32_t> area = Crop(image, Int(*at, "hero_x") - 100, Int(*at, "hero_y") - 100, 200, 140);
        EXPECT_TRUE(testsupport::MatchesGolden(std::string("e2e/hero_") + name + ".png", area.data(), 200, 140))
            << name;
    }
}

}  // namespace
