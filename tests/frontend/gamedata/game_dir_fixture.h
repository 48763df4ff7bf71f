// A game directory and a data home of their own for each test, with pack files made to order.
#pragma once

#include "frontend/gamedata/level_pack.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

// Pack bytes written independently of the reader: header, then each record's words.
inline std::vector<uint8_t> PackBytes(const std::vector<LevelRecord>& levels, uint32_t count,
                                      uint32_t signature = 0x0000514D) {
    std::vector<uint8_t> out;
    for (uint32_t v : {signature, 0x12345678u, count})
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    for (const LevelRecord& level : levels)
        for (uint16_t w : level.words) out.push_back(uint8_t(w)), out.push_back(uint8_t(w >> 8));
    return out;
}

inline std::vector<uint8_t> PackBytes(const std::vector<LevelRecord>& levels) {
    return PackBytes(levels, uint32_t(levels.size()));
}

// A level of the given world whose cell (1, 1) holds `marker`, so levels tell apart.
inline LevelRecord Level(uint16_t world, uint16_t marker = 0) {
    LevelRecord record;
    record.words[0] = world;
    record.words[kTileLayerWord + 1 * kLevelColumns + 1] = marker;
    return record;
}

struct GameDirTest : ::testing::Test {
    testsupport::TempDir game;
    testsupport::TempDir home;
    testsupport::ScopedCwd cwd{game.path()};
    testsupport::ScopedEnv xdg{"XDG_DATA_HOME", home.str()};

    std::filesystem::path DataDir() const { return home.path() / "Vantorel" / "Quillmoor2"; }
    void WritePack(const std::string& relative, const std::vector<LevelRecord>& levels) {
        testsupport::WriteBytes(game.path() / relative, PackBytes(levels));
    }
    void WriteFile(const std::string& relative, const std::string& text) {
        testsupport::WriteText(game.path() / relative, text);
    }
    void WriteConfig(const std::string& body) { WriteFile("Data/Config/Config.ini", "[CONFIG]\r\n" + body); }
};

}  // namespace fixture
