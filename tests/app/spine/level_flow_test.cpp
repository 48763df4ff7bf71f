// The level load, the restart and the passages between levels, packs and the menu, driven
// directly on the demo packs; and the window procedure's keys and activation.
#include "spine_harness.h"

#include "engine/core/handover.h"
#include "engine/core/settings.h"
#include "engine/renderer/renderer.h"
#include "frontend/menu/music_player.h"
#include "game/interface/game_interface.h"
#include "game/scene/game_scene.h"
#include "game/world/game_globals.h"
#include "game/world/tile_grids.h"
#include "platform/window/message.h"
#include "platform/window/virtual_keys.h"

#include <algorithm>
#include <memory>

namespace {

// Drives the level load, the passages between levels and the window procedure by setting the
// global request flags and then calling the function that consumes them, mostly without a running
// main loop. The fixture supplies a menu whose game data holds the packs and puts the program into
// play mode. Tests then check that a request was cleared and what it changed. Writing this marker
// into a grid cell shows whether the grid was refilled: it survives only if nothing touched the
// grid.
constexpr TileCode kMarker = 4242;

class LevelFlow : public spinetest::SpineRun {
protected:
    // AppMode 1 is play, so tests about the menu have to set it to 0 themselves.
    void SetUp() override {
        SpineRun::SetUp();
        menu_ = std::make_unique<Menu>();
        FrontEndMenu = menu_.get();
        AppMode = 1;
    }
    // The scene is emptied while the menu still exists, and the global pointer is cleared before
    // the menu it points to is destroyed.
    void TearDown() override {
        PlayScene.Clear();
        FrontEndMenu = nullptr;
        menu_.reset();
    }
    GameData& Data() { return menu_->MenuGameData; }
    int LastLevel(int pack) { return Data().LevelCount(pack) - 1; }

    std::unique_ptr<Menu> menu_;
};

TEST_F(LevelFlow, LoadFillsTheGridsAndStartsANewGame) {
    // A value other than 5 shows that the load itself resets the lives.
    Lives = 1;
    LoadLevel();
    EXPECT_EQ(Lives, 5);
    EXPECT_EQ(LevelLoadPending, 0);
    EXPECT_NE(PlayScene.hero, nullptr);
    // The map grid is the tile layer with the hero start taken out by the level build.
    std::vector<uint16_t> tiles = Data().GetTileLayer();
    // Exactly one start tile, code 11, must be there, or the replacement below would not describe
    // what the level build does.
    ASSERT_EQ(std::count(tiles.begin(), tiles.end(), 11), 1);
    std::replace(tiles.begin(), tiles.end(), uint16_t{11}, uint16_t{0});
    EXPECT_TRUE(std::equal(tiles.begin(), tiles.end(), MapTileGrid.begin()));
    EXPECT_EQ(std::count(LevelGrid.begin(), LevelGrid.end(), 11), 0);
}

TEST_F(LevelFlow, NextLevelInThePackKeepsTheWorld) {
    LoadLevel();
    const int world = WorldIndex;
    Lives = 3;
    // The two flags together choose the passage: a request with AtLastLevel 0 stays in the pack,
    // with 1 it leaves the pack.
    NextLevelRequested = 1;
    AtLastLevel = 0;
    RunLevelTransitions();
    EXPECT_EQ(NextLevelRequested, 0);
    EXPECT_EQ(Data().GetLevel(), 1);
    EXPECT_EQ(LevelIndex, 1);
    EXPECT_EQ(WorldIndex, world);
    EXPECT_EQ(Lives, 3);
}

// Moving to another pack takes two steps. The passage only selects the pack and leaves
// LevelLoadPending and ContinuingGame set; the LoadLevel that follows sees the second flag, keeps
// lives and score instead of starting anew, and clears it.
TEST_F(LevelFlow, LastLevelOfAPackContinuesInTheNextKeepingLivesAndScore) {
    LoadLevel();
    ASSERT_TRUE(Data().SetCurrentLevel(0, LastLevel(0)));
    ASSERT_GE(Data().ActivePacks.size(), 2u);
    Lives = 2;
    Score = 1234;
    NextLevelRequested = 1;
    AtLastLevel = 1;
    RunLevelTransitions();
    EXPECT_EQ(Data().CurrentPack, 1);
    EXPECT_EQ(Data().GetLevel(), 0);
    EXPECT_EQ(WorldIndex, Data().GetWorld());
    EXPECT_EQ(ContinuingGame, 1);
    EXPECT_EQ(LevelLoadPending, 1);
    EXPECT_EQ(AppMode, 1);

    LoadLevel();
    EXPECT_EQ(ContinuingGame, 0);
    EXPECT_EQ(Lives, 2);
    EXPECT_EQ(Score, 1234);
    EXPECT_EQ(LevelIndex, 0);
}

TEST_F(LevelFlow, LastLevelOfTheLastPackReturnsToTheMenu) {
    LoadLevel();
    // With no pack after this one, the same request has to end in the menu and release the scene.
    const int lastPack = int(Data().ActivePacks.size()) - 1;
    ASSERT_TRUE(Data().SetCurrentLevel(lastPack, LastLevel(lastPack)));
    NextLevelRequested = 1;
    AtLastLevel = 1;
    RunLevelTransitions();
    EXPECT_EQ(AppMode, 0);
    EXPECT_EQ(MenuLoadPending, 1);
    EXPECT_EQ(NextLevelRequested, 0);
    EXPECT_EQ(PlayScene.hero, nullptr);
}

TEST_F(LevelFlow, RestartRefillsTheGrids) {
    LoadLevel();
    LevelGrid[GridIndex(0, 0)] = kMarker;
    // The value 2 is the state in which the passage carries out the restart; afterwards it is back
    // to 0.
    RestartState = 2;
    RunLevelTransitions();
    EXPECT_EQ(RestartState, 0);
    EXPECT_NE(LevelGrid[GridIndex(0, 0)], kMarker);
}

// Quitting wins when both requests arrive in one frame: both are cleared, but the marker shows
// that the grids were not refilled.
TEST_F(LevelFlow, RestartInTheFrameThatQuitsTouchesNothing) {
    LoadLevel();
    LevelGrid[GridIndex(0, 0)] = kMarker;
    QuitToMenuRequested = 1;
    MenuLoadPending = 1;
    RestartState = 2;
    RunLevelTransitions();
    EXPECT_EQ(AppMode, 0);
    EXPECT_EQ(QuitToMenuRequested, 0);
    EXPECT_EQ(RestartState, 0);
    EXPECT_EQ(LevelGrid[GridIndex(0, 0)], kMarker);
}

// While a load is pending, neither N may move to another level nor R refill the grids.
TEST_F(LevelFlow, DebugKeysWaitForThePendingLevel) {
    DebugCheats = 1;
    LevelLoadPending = 1;
    LevelGrid[GridIndex(0, 0)] = kMarker;
    WndProc(platform::kMsgKeyDown, 'N', 0);
    WndProc(platform::kMsgKeyDown, 'R', 0);
    EXPECT_EQ(Data().GetLevel(), 0);
    EXPECT_EQ(LevelGrid[GridIndex(0, 0)], kMarker);
}

struct FakeMonster : GameObject {};

TEST_F(LevelFlow, StaleDebugMonsterIndexStaysInsideTheList) {
    DebugCheats = 1;
    LoadLevel();
    FakeMonster a, b;
    // The level's own monsters make way for the two fakes (cleared again below).
    GameScene::DeleteAll(PlayScene.MonsterList());
    PlayScene.MonsterList() = {&a, &b};
    // Only indexes 0 and 1 are valid with two monsters. F3 from the stale 7 must land on 0, F4
    // moves on to 1, and a second F4 stays at 1.
    DebugMonsterIndex = 7;  // left from a level with more monsters
    WndProc(platform::kMsgKeyDown, platform::kVkF1 + 2, 0);  // F3
    EXPECT_EQ(DebugMonsterIndex, 0);
    EXPECT_EQ(a.DebugOverlay, 1);
    WndProc(platform::kMsgKeyDown, platform::kVkF1 + 3, 0);  // F4
    EXPECT_EQ(DebugMonsterIndex, 1);
    EXPECT_EQ(a.DebugOverlay, 0);
    EXPECT_EQ(b.DebugOverlay, 1);
    WndProc(platform::kMsgKeyDown, platform::kVkF1 + 3, 0);
    EXPECT_EQ(DebugMonsterIndex, 1);
    // The fakes live on the stack, so they must be out of the list before TearDown clears the
    // scene. The empty list is also the last case: the index falls back to 0.
    PlayScene.MonsterList().clear();
    WndProc(platform::kMsgKeyDown, platform::kVkF1 + 3, 0);
    EXPECT_EQ(DebugMonsterIndex, 0);
}

// The same keys are sent twice, first without and then with DebugCheats, so the flag is the only
// difference.
TEST_F(LevelFlow, DebugTogglesNeedDebugCheats) {
    LoadLevel();
    WndProc(platform::kMsgKeyDown, platform::kVkPause, 0);
    WndProc(platform::kMsgKeyDown, platform::kVkF1 + 1, 0);  // F2
    EXPECT_EQ(GamePaused, 0);
    EXPECT_EQ(PlayScene.hero->DebugOverlay, 0);
    DebugCheats = 1;
    WndProc(platform::kMsgKeyDown, platform::kVkPause, 0);
    WndProc(platform::kMsgKeyDown, platform::kVkF1 + 1, 0);
    WndProc(platform::kMsgKeyDown, platform::kVkF1 + 6, 0);  // F7
    EXPECT_EQ(GamePaused, 1);
    EXPECT_EQ(PlayScene.hero->DebugOverlay, 1);
    EXPECT_EQ(InGameInterface.DebugOverlay, 1);
}

TEST_F(LevelFlow, ActivationFollowsTheMinimisedFlag) {
    WndProc(platform::kMsgActivate, platform::kActivateActive, 0);
    EXPECT_EQ(AppActive, 1);
    // The low word of wParam holds the activation state and the high word the minimised flag,
    // hence the shift by 16.
    WndProc(platform::kMsgActivate, platform::kActivateInactive | (1u << 16), 0);
    EXPECT_EQ(AppActive, 0);
    WndProc(platform::kMsgClose, 0, 0);
    EXPECT_EQ(AppActive, 0);
}

// Counts the music objects the menu makes.
class CountingPlayer : public frontend::MusicPlayer {
public:
    bool IsMusicPlaying() override { return true; }
    void Play(bool) override { ++plays; }
    void ChangeMusic(const std::string&, bool) override { ++plays; }
    // Static because the menu makes and owns its players; the test has no instance to ask.
    static inline int plays = 0;
};

TEST_F(LevelFlow, WindowedDisplaySwitchRequestDoesNotSilenceTheMenu) {
    frontend::MakeMusicPlayer = [](const std::string&) { return std::make_unique<CountingPlayer>(); };
    ASSERT_EQ(MainRenderer.InitD3D(kScreenWidth, kScreenHeight, 32, 1), 0);
    // In a window there is no display mode to switch, so the request is dropped and the pending
    // menu load still goes ahead in the same frame and starts its music.
    FullScreen = 0;
    AppMode = 0;
    VideoModeSwitchPending = 1;
    MenuLoadPending = 1;
    RenderFrame();
    EXPECT_EQ(VideoModeSwitchPending, 0);
    EXPECT_EQ(MenuLoadPending, 0);
    EXPECT_GE(CountingPlayer::plays, 1);
    frontend::Music.reset();
    MainRenderer.Cleanup();
}

TEST_F(LevelFlow, FullScreenDisplaySwitchFlipsTheDepthAndWritesItBack) {
    FullScreen = 1;
    // The switch flips between 32 and 16 bits, so starting at 32 must give 16 in the setting, the
    // display and the file.
    Depth = 32;
    VSync = 0;
    ASSERT_EQ(MainRenderer.InitD3D(kScreenWidth, kScreenHeight, Depth, VSync), 0);
    AppMode = 0;
    VideoModeSwitchPending = 1;
    RenderFrame();
    EXPECT_EQ(VideoModeSwitchPending, 0);
    EXPECT_EQ(MenuLoadPending, 0);
    EXPECT_EQ(Depth, 16);
    EXPECT_EQ(DisplayDepth, 16);
    EXPECT_TRUE(menu_->InputEnabled);
    const std::string config = (DataDir() / "config.ini").string();
    // The default of -1 is no valid setting, so a key that was never written fails the check.
    EXPECT_EQ(platform::GetProfileInt("CONFIG", "Depth", -1, config), 16);
    EXPECT_EQ(platform::GetProfileInt("CONFIG", "VSync", -1, config), 0);
    MainRenderer.Cleanup();
}

// SetUp left the program in play mode, so the frame must leave the request standing.
TEST_F(LevelFlow, DisplaySwitchRequestWaitsDuringPlay) {
    FullScreen = 1;
    VideoModeSwitchPending = 1;
    RenderFrame();
    EXPECT_EQ(VideoModeSwitchPending, 1);
}

}  // namespace
