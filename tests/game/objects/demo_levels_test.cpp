// The demo packs as a whole: every tile code play knows and every gem appears in some level.
#include "frontend/gamedata/level_pack.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

// Collects the codes of both packs first, then compares in both directions: a code missing from
// the levels fails, and so does a code in a level that is not in the list.
TEST(DemoLevels, EveryTileCodeAndGemOfPlayAppears) {
    std::set<int> seen;
    int levels = 0;
    for (const char* set : {"packs/kids", "packs/standard"}) {
        for (const auto& entry : std::filesystem::directory_iterator(testsupport::GameDir() / set)) {
            if (entry.path().extension() != ".qmp") continue;
            for (const LevelRecord& level : ReadLevelPack(entry.path().string())) {
                ++levels;
                for (int c = 0; c < 40; ++c) {
                    for (int r = 0; r < 30; ++r) {
                        // Tiles and gems share one set, so the list below has to hold the codes of
                        // both.
                        seen.insert(level.Tile(c, r));
                        seen.insert(level.Gem(c, r));
                    }
                }
            }
        }
    }
    // Counts levels over both packs together, not per pack.
    EXPECT_GE(levels, 12);
    std::set<int> known;
    for (int code = 0; code <= 41; ++code) known.insert(code);
    for (int code = 142; code <= 165; ++code) known.insert(code);
    for (int code : {268, 269, 271, 272, 483}) known.insert(code);
    // These are the six gem codes, the same ones the gem pass pays for.
    for (int code = 373; code <= 378; ++code) known.insert(code);
    // A missing code is reported by number and the loop goes on, so one run lists them all.
    for (int code : known) EXPECT_TRUE(seen.count(code)) << "code " << code << " appears in no demo level";
    for (int code : seen) EXPECT_TRUE(known.count(code)) << "code " << code << " is not one play knows";
}

}  // namespace
