// Whole runs of the program on the demo game: start in a pack, typed codes and debug keys, the
// hand-over from the menu, minimising and closing.
#include "spine_harness.h"

#include "engine/core/handover.h"
#include "engine/core/settings.h"
#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "game/world/game_globals.h"
#include "game/world/tile_grids.h"
#include "platform/os/clock.h"
#include "platform/window/display.h"

#include <algorithm>

namespace {

using spinetest::SpineRun;
using spinetest::TypeKeys;

constexpr const char* kStartPack = "packs\\standard\\2_frozen_halls.qmp";

bool GridHolds(const TileGrid& grid, const std::vector<uint16_t>& layer) {
    return layer.size() == grid.size() && std::equal(layer.begin(), layer.end(), grid.begin());
}

// The grid holds the layer as the level build leaves it: the hero start gone from every tile grid;
// in the live grid also the monsters, respawn points and pickups turned into objects and the bonus
// spots taken out; the concrete frame around the used area in the live and route grids; exits (and
// in the route and map grids the hidden key) may read 0 while gems remain.
bool GridHoldsBuilt(const TileGrid& grid, const std::vector<uint16_t>& layer, bool live) {
    if (layer.size() != grid.size()) return false;
    for (size_t i = 0; i < layer.size(); ++i) {
        const int code = layer[i];
        const int now = grid[i];
        const bool removed = code == 11 || (live && ((code >= 142 && code <= 165) || code == 268 || code == 269 ||
                                                     code == 271 || code == 272));
        if (removed) {
            if (now != 0) return false;
        } else if (now != code && !(code == 9 && now == 0) && !(!live && code == 268 && now == 0) &&
                   !(code == 0 && now == 3 && &grid != &MapTileGrid) && !(live && code == 483 && now == 0)) {
            return false;
        }
    }
    return true;
}

bool AllUnlocked(const Menu& menu) {
    const PlayerProfile& p = menu.MenuGameData.Profiles.at(size_t(menu.MenuGameData.CurrentProfile));
    return p.BestLevel[0][0] == 0xFFFF && p.BestLevel[1][0] == 0xFFFF;
}

TEST_F(SpineRun, StartInAPackPlaysItsFirstLevelWithFiveLives) {
    Set("RunStr", kStartPack);
    EXPECT_EQ(Run("6000 close\n", [](Menu& menu) {
        EXPECT_EQ(AppMode, 1);
        EXPECT_EQ(Lives, 5);
        EXPECT_EQ(LevelLoadPending, 0);
        EXPECT_EQ(LevelIndex, 0);
        EXPECT_EQ(WorldIndex, menu.MenuGameData.GetWorld());
        const std::vector<uint16_t> tiles = menu.MenuGameData.GetTileLayer();
        EXPECT_NE(std::count(tiles.begin(), tiles.end(), 0), long(tiles.size())) << "the pack's level is empty";
        EXPECT_TRUE(GridHoldsBuilt(LevelGrid, tiles, true));
        EXPECT_TRUE(GridHoldsBuilt(StaticTileGrid, tiles, false));
        EXPECT_TRUE(GridHoldsBuilt(MapTileGrid, tiles, false));
        EXPECT_TRUE(GridHolds(GemGrid, menu.MenuGameData.GetGemLayer()));
        // No menu was loaded: it never took input.
        EXPECT_FALSE(menu.InputEnabled);
    }), 0);
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "data.kvs"));
}

TEST_F(SpineRun, DebugRReloadsAndNMovesOneLevelOn) {
    Set("RunStr", kStartPack);
    Set("DebugCheats", "1");
    Run(TypeKeys("R", 5000) + TypeKeys("N", 5500) + "7000 close\n", [](Menu& menu) {
        EXPECT_EQ(menu.MenuGameData.GetLevel(), 1);
        EXPECT_EQ(LevelIndex, 1);
        EXPECT_TRUE(GridHoldsBuilt(LevelGrid, menu.MenuGameData.GetTileLayer(), true));
        EXPECT_EQ(TypedCodeBuffer, std::string(30, '0'));
    });
}

TEST_F(SpineRun, DebugBStepsBackButNotBeforeTheFirstLevel) {
    Set("RunStr", kStartPack);
    Set("DebugCheats", "1");
    Run(TypeKeys("B", 5000) + TypeKeys("NNB", 5500) + "8000 close\n", [](Menu& menu) {
        EXPECT_EQ(menu.MenuGameData.GetLevel(), 1);
        EXPECT_EQ(LevelIndex, 1);
    });
}

TEST_F(SpineRun, MoveAheadCodeStopsAtTheLastLevel) {
    Set("RunStr", kStartPack);
    std::string script;
    for (int i = 0; i < 4; ++i) script += TypeKeys("MOVEAHEADX", 5000 + i * 1500);
    Run(script + "12000 close\n", [](Menu& menu) {
        const int last = menu.MenuGameData.LevelCount(0) - 1;
        ASSERT_GE(last, 1);
        ASSERT_LE(last, 3) << "four codes must reach the last level";
        EXPECT_EQ(menu.MenuGameData.GetLevel(), last);
        EXPECT_EQ(LevelIndex, last);
        EXPECT_TRUE(menu.MenuGameData.IsLastLevel());
    });
}

TEST_F(SpineRun, DebugNIsNotTheMoveAheadCode) {
    Set("RunStr", kStartPack);
    Run(TypeKeys("N", 5000) + "6000 close\n", [](Menu& menu) { EXPECT_EQ(menu.MenuGameData.GetLevel(), 0); });
}

TEST_F(SpineRun, TriumphUnlocksEveryLevelInTheMenu) {
    Run(TypeKeys("TRIUMPH", 30000) + "32000 close\n", [](Menu& menu) {
        EXPECT_EQ(AppMode, 0);
        EXPECT_TRUE(AllUnlocked(menu));
    });
}

TEST_F(SpineRun, WithDebugCheatsTriumphIsRefused) {
    Set("DebugCheats", "1");
    Run(TypeKeys("TRIUMPH", 30000) + "32000 close\n", [](Menu& menu) { EXPECT_FALSE(AllUnlocked(menu)); });
}

TEST_F(SpineRun, WithDebugCheatsQzUnlocks) {
    Set("DebugCheats", "1");
    Run(TypeKeys("QZ", 30000) + "32000 close\n", [](Menu& menu) { EXPECT_TRUE(AllUnlocked(menu)); });
}

TEST_F(SpineRun, EnterInTheMenuHandsOverToPlay) {
    // Play, the normal set, then the start of its first level: Enter on each screen.
    Run("30000 key down Return\n30050 key up Return\n30500 key down Return\n30550 key up Return\n"
        "31000 key down Return\n31050 key up Return\n34000 close\n",
        [](Menu& menu) {
        EXPECT_EQ(AppMode, 1);
        EXPECT_EQ(LevelLoadPending, 0);
        EXPECT_EQ(Lives, 5);
        EXPECT_TRUE(GridHoldsBuilt(LevelGrid, menu.MenuGameData.GetTileLayer(), true));
    });
}

TEST_F(SpineRun, CloseWhileMinimisedGivesOneMoreFrame) {
    Run("20000 minimize\n30000 close\n", [](Menu&) {
        // The frame after the quit updated the timer at the moment of the close and presented once.
        EXPECT_EQ(FrameTimer.last, 30000u);
        EXPECT_EQ(platform::TimeMs(), 30012u);
        EXPECT_EQ(AppActive, 0);
    });
}

TEST_F(SpineRun, MinimisingStopsFramesAndRestoringResumesThem) {
    Run("20000 minimize\n30000 restore\n31000 close\n", [](Menu&) {
        // Each present moves the clock by 12 ms: the ten minimised seconds passed without one.
        EXPECT_LE(platform::display::PresentCount() * 12u, platform::TimeMs() - 10000u);
        // Frames ran again after the restore.
        EXPECT_GE(FrameTimer.last, 30900u);
    });
}

}  // namespace

namespace {

using spinetest::SpineRun;

// In full screen a minimise loses the device: the frame that follows a close while minimised is
// skipped (no timer update, nothing presented), where a window would still draw it.
TEST_F(SpineRun, FullScreenCloseWhileMinimisedSkipsTheLastFrame) {
    Set("FullScreen", "1");
    Run("20000 minimize\n30000 close\n", [](Menu&) {
        EXPECT_LE(FrameTimer.last, 20012u) << "the timer ran after the minimise";
        EXPECT_EQ(platform::TimeMs(), 30000u) << "a frame was presented on a lost device";
        EXPECT_EQ(AppActive, 0);
    });
}

// The restore resets the device: frames and the timer run again.
TEST_F(SpineRun, FullScreenRestoreResetsTheDeviceAndFramesResume) {
    Set("FullScreen", "1");
    Run("20000 minimize\n30000 restore\n31000 close\n", [](Menu&) {
        EXPECT_GE(FrameTimer.last, 31000u) << "the frame after the close ran";
        EXPECT_EQ(platform::TimeMs(), FrameTimer.last + 12u) << "and was presented";
    });
}

}  // namespace

namespace {

using spinetest::SpineRun;

// The game data is read before the log opens; what it says then still reaches the log, once,
// after the banner.
TEST_F(SpineRun, AStartPackWithoutLevelsIsLoggedOnceTheLogOpens) {
    Set("RunStr", "packs\\standard\\no_such_pack.qmp");
    Run("6000 close\n", [](Menu&) { EXPECT_EQ(AppMode, 0) << "the menu opens instead"; });
    const std::string log = testsupport::ReadText(DataDir() / "Quillmoor2.log");
    const std::string line = "The start pack \"packs\\standard\\no_such_pack.qmp\" has no levels; opening the menu.\n";
    const size_t at = log.find(line);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_GT(at, log.find("Dunforge 2\n")) << "after the banner";
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "written once";
}

}  // namespace
