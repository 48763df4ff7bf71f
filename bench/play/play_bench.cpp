// The cost of one busy play frame (update and drawing) against the cost of copying one frame.
//
// The level is built here: a full 40 by 30 grid of bricks, ice, ladders and bars, climbing and
// stone monsters, gems, items, teleports and exits, holes kept open, effects of every kind kept
// alive, and the camera sweeping the whole level. It loads the demo art of world 1 through the
// game's own loaders from the generated game directory, which it makes its working directory so
// the game's relative paths resolve (DF2_GAME_DIR, else the build's game folder). For figures to compare, pin one core and take medians:
//   taskset -c 3 build/bench/play/bench_play --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "engine/core/handover.h"
#include "engine/core/settings.h"
#include "engine/core/timer.h"
#include "engine/drawable/drawable.h"
#include "engine/input/input.h"
#include "engine/renderer/renderer.h"
#include "game/effects/effect_lists.h"
#include "game/interface/game_interface.h"
#include "game/objects/bomb.h"
#include "game/objects/fake_hero.h"
#include "game/objects/trap.h"
#include "game/scene/game_scene.h"
#include "game/terrain/level.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "game/world/tile_grids.h"
#include "platform/input/device_events.h"
#include "platform/os/headless.h"
#include "platform/os/random.h"
#include "platform/window/display.h"

#include "support/bench_common.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A frame of a 60 Hz display in game time units: two update steps.
constexpr double kFrameUnits = 1000.0 / 60.0 * 0.08499997025001042;
// The level is built again after this many frames, so a long run stays as busy as a short one.
constexpr int kFramesPerLevel = 3000;
constexpr int kWarmUpFrames = 200;

// The floors, top to bottom; the last is the concrete ground.
constexpr int kFloorRows[] = {5, 10, 15, 20, 25, 29};

void Put(int column, int row, TileCode code) {
    if (InGrid(column, row)) LevelGrid[GridIndex(column, row)] = code;
}

void PutGem(int column, int row, TileCode code) {
    if (InGrid(column, row)) GemGrid[GridIndex(column, row)] = code;
}

// The busy level, written into the tile and gem grids as a level load copies them.
void WriteBusyLevel() {
    LevelGrid.fill(tile::Empty);
    GemGrid.fill(0);
    HoleDepthGrid.fill(0);
    CollideList.fill(0);
    StoneCollideList.fill(0);

    int band = 0;
    for (int floor : kFloorRows) {
        for (int c = 0; c < kGridColumns; ++c) {
            TileCode code = tile::Brick;
            const int k = (c + band * 3) % 10;
            if (k == 6 || k == 7) code = tile::Ice;
            if (k == 8) code = tile::Brick2;
            if (k == 9) code = tile::Concrete;
            if (floor == 29) code = tile::Concrete;
            Put(c, floor, code);
        }
        if (floor == 29) break;
        const int top = floor == kFloorRows[0] ? 0 : floor - 5;
        // Ladders from the floor above down through this floor, and a bar under the floor above.
        for (int c = 3 + band % 2 * 4; c < kGridColumns; c += 9)
            for (int r = top + 1; r <= floor; ++r) Put(c, r, tile::Ladder);
        for (int c = 10 + band; c < 10 + band + 8 && c < kGridColumns; ++c)
            if (LevelGrid[GridIndex(c, top + 1)] == tile::Empty) Put(c, top + 1, tile::Bar);
        // Gems on the floor, a block look-alike, a hidden ladder.
        for (int c = 1; c < kGridColumns; c += 5)
            if (LevelGrid[GridIndex(c, floor - 1)] == tile::Empty)
                PutGem(c, floor - 1, static_cast<TileCode>(tile::GemFirst + (c + band) % 6));
        Put(37, floor - 3, tile::FakeBlock);
        Put(38, floor - 2, tile::HiddenLadder);
        ++band;
    }

    // Three climbing monsters on each floor, of groups 0 to 4, with their respawn points.
    for (int b = 0; b < 5; ++b) {
        const int floor = kFloorRows[b];
        for (int i = 0; i < 3; ++i) Put(5 + i * 12 + b, floor - 1, static_cast<TileCode>(tile::MonsterFirst + b));
        Put(20 + b, floor - 4, static_cast<TileCode>(tile::RespawnFirst + b));
    }
    // Stone monsters of both types.
    Put(8, 24, 142);
    Put(30, 24, 143);
    Put(14, 14, 144);
    Put(26, 19, 145);
    // Items, teleports, exits, bonus spots and the hero.
    Put(2, 9, tile::KeyItem);
    Put(34, 9, tile::TrapItem);
    Put(2, 19, tile::BombItem);
    Put(34, 19, tile::FakeHeroItem);
    Put(12, 4, tile::TeleportInFirst);
    Put(28, 24, tile::TeleportOutFirst);
    Put(24, 9, tile::TeleportInFirst + 1);
    Put(16, 19, tile::TeleportOutFirst + 1);
    Put(31, 4, tile::Exit);
    Put(9, 14, tile::KeyExit);
    Put(15, 24, tile::BonusSpot);
    Put(22, 14, tile::BonusSpot);
    Put(20, 24, tile::HeroStart);

    StaticTileGrid = LevelGrid;
    MapTileGrid = LevelGrid;
}

// Two brick cells of each floor, kept dug open.
const std::vector<CellPos>& HoleCells() {
    static const std::vector<CellPos> cells = [] {
        std::vector<CellPos> out;
        for (int b = 0; b < 5; ++b)
            for (int c = 4 + 3 * b; c < kGridColumns; c += 19) out.push_back({c, kFloorRows[b]});
        return out;
    }();
    return cells;
}

// What keeps the level busy between frames: holes dug again, effects fired again, an object or
// two placed, the camera moved. Not part of the measured frame.
struct BusyDriver {
    int frame = 0;

    void BeforeFrame() {
        GameScene& s = PlayScene;
        Invulnerable = 1;
        Lives = 5;
        for (const CellPos& cell : HoleCells()) {
            const TileCode code = LevelGrid[GridIndex(cell.column, cell.row)];
            if (code == tile::Brick || code == tile::Brick2) s.DigHole(cell.column, cell.row, 1.5, 470, false);
        }
        // The camera sweeps the whole level; effects are fired where it looks.
        const double t = frame * 0.01;
        CameraX = 400.0 - 400.0 * std::cos(t);
        CameraY = 300.0 - 300.0 * std::cos(t * 0.73);
        const int x = static_cast<int>(CameraX) + 400;
        const int y = static_cast<int>(CameraY) + 300;
        if (s.effects) {
            // Each kind is fired again as soon as none of it is left.
            EffectsManager& e = *s.effects;
            auto none = [](const EffectList* lists, int n) {
                for (int i = 0; i < n; ++i)
                    if (!lists[i].empty()) return false;
                return true;
            };
            const int v = frame / 60;
            if (EdgeFoamList.empty() || FoamList.empty())
                for (const CellPos& cell : HoleCells()) {
                    const int depth = ReadCell(HoleDepthGrid, cell.column, cell.row);
                    if (depth <= 0) continue;
                    if (EdgeFoamList.empty()) e.SpawnEdgeFoam(cell.column, cell.row, depth, v % 2);
                    if (FoamList.empty()) e.SpawnFoam(cell.column, cell.row, depth, v % 2);
                    break;
                }
            if (GemStarList.empty()) e.SpawnGemStar(x - 300, y - 200);
            if (MonsterStarList.empty()) e.SpawnMonsterStar(x - 100, y - 200);
            if (VortexList.empty()) e.SpawnVortex(x + 100, y - 200, v % 3);
            if (BigLeafList.empty() && none(LeafLists, kLeafLists)) e.SpawnLeaves(x + 300, y - 200, v % 8);
            if (TeleportWave1List.empty()) e.SpawnTeleportWave(x - 300, y);
            if (ExitWaveList.empty()) e.SpawnExitWave(x - 100, y);
            if (LifeWaveList.empty()) e.SpawnLifeWave(x + 100, y);
            if (HeroWaveList.empty()) e.SpawnHeroWave(x + 300, y);
            if (SmallStarList.empty()) {
                e.SpawnSmallStars(x - 300, y + 200);
                e.SpawnSmallStars4(x - 150, y + 200);
            }
            if (DustList.empty()) e.SpawnDust(x, y + 200);
            if (BombFieldList.empty()) e.SpawnBombField(x + 150, y + 200);
            if (BombField2List.empty()) e.SpawnBombField2(x + 300, y + 200);
            if (none(IceSplinterLists, kSplinterLists)) e.SpawnSplinterIce(x - 200, y + 100);
            if (none(BombSplinterLists, kSplinterLists)) e.SpawnBombSplinters(x + 200, y + 100);
        }
        if (frame % 300 == 0) {
            s.FakeHeroList().push_back(new FakeHero(12, 24));
            s.TrapList().push_back(new Trap(26, 14));
            s.BombList().push_back(new Bomb(33, 19));
            for (const CellPos& spot : BonusSpots) s.SpawnBonus(spot.column * 40 + 20, (spot.row + 1) * 40, 0, 0);
        }
        ++frame;
    }
};

// The phases of a frame, in the order the game runs them.
enum Phase { kUpdate, kSky, kTiles, kActors, kEffects, kInterface, kPresent, kPhases };

struct PlayBench {
    PlayBench() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const char* dir = std::getenv("DF2_GAME_DIR");
        std::filesystem::current_path(dir ? dir : DF2_GAME_DIR_DEFAULT);
        platform::SetHeadless(true);
        FullScreen = 0;
        BrightnessPercent = 100.0;
        ScreenWidth = 800;
        ScreenHeight = 600;
        if (MainRenderer.InitD3D(800, 600, 32, 0) < 0) {
            std::fprintf(stderr, "play bench: no renderer\n");
            std::exit(1);
        }
        platform::ResetInputDevices();
        pKeyboard = new InputDevice(platform::InputDevice::Keyboard);
        pKeyboard->Acquire();
        AppMode = 1;
        WorldIndex = 0;
        LevelIndex = 0;
        // The spine's level load, step by step: grids, terrain, scene, interface.
        WriteBusyLevel();
        TerrainLevel.Init();
        PlayScene.Init();
        InGameInterface.Init();
        InGameInterface.Reset();
        Restart();
    }

    void Restart() {
        WriteBusyLevel();
        TerrainLevel.Start();
        PlayScene.RestartLevel();
        InGameInterface.Reset();
        platform::SRand(1);
        driver = BusyDriver{};
        framesLeft = kFramesPerLevel;
        for (int i = 0; i < kWarmUpFrames; ++i) Frame(nullptr);
        // DF2_PLAY_BENCH_SHOT=<file.png> keeps the first measured frame's picture, to look at.
        if (const char* shot = std::getenv("DF2_PLAY_BENCH_SHOT"); shot && !shotTaken) {
            platform::display::WriteLastFramePng(shot);
            shotTaken = true;
        }
    }

    // One play frame as the game runs it; `spent` gets each phase's time when given.
    void Frame(double* spent) {
        if (framesLeft-- == 0) Restart();
        driver.BeforeFrame();
        GameFrameTime = kFrameUnits;
        UiFrameTime = kFrameUnits;
        const Clock::time_point t0 = Clock::now();
        TerrainLevel.Update();
        PlayScene.Update();
        InGameInterface.Update();
        const Clock::time_point t1 = Clock::now();
        FrameDrawable.BeginScene();
        TerrainLevel.Draw(0);
        const Clock::time_point t1b = Clock::now();
        TerrainLevel.Draw(1);
        const Clock::time_point t2 = Clock::now();
        PlayScene.DrawOnly(1);
        const Clock::time_point t3 = Clock::now();
        TerrainLevel.Draw(2);
        const Clock::time_point t4 = Clock::now();
        PlayScene.DrawOnly(0);
        const Clock::time_point t5 = Clock::now();
        PlayScene.DrawOnly(2);
        const Clock::time_point t6 = Clock::now();
        InGameInterface.Draw();
        FrameDrawable.EndScene();
        const Clock::time_point t7 = Clock::now();
        FrameDrawable.Present();
        const Clock::time_point t8 = Clock::now();
        if (!spent) return;
        auto secs = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
        spent[kUpdate] = secs(t1 - t0);
        spent[kSky] = secs(t1b - t1);
        spent[kTiles] = secs(t2 - t1b) + secs(t4 - t3);
        spent[kActors] = secs(t3 - t2) + secs(t5 - t4);
        spent[kEffects] = secs(t6 - t5);
        spent[kInterface] = secs(t7 - t6);
        spent[kPresent] = secs(t8 - t7);
    }

    BusyDriver driver;
    bool shotTaken = false;
    int framesLeft = kFramesPerLevel;
};

PlayBench& Bench() {
    static PlayBench bench;
    return bench;
}

// Sky: the backgrounds and clouds (terrain layer 0); tiles: ladders, bars, blocks, glints and holes.
const char* const kPhaseNames[kPhases] = {"update_us",  "sky_us",       "tiles_us",  "actors_objects_us",
                                           "effects_us", "interface_us", "present_us"};

// The whole frame as the benchmark's time, and each phase's share of it as a counter (microseconds
// per frame).
void BM_f_PlayFrame(benchmark::State& state) {
    PlayBench& b = Bench();
    double spent[kPhases];
    double total[kPhases] = {};
    for (auto _ : state) {
        b.Frame(spent);
        double t = 0.0;
        for (int p = 0; p < kPhases; ++p) {
            t += spent[p];
            total[p] += spent[p];
        }
        state.SetIterationTime(t);
    }
    for (int p = 0; p < kPhases; ++p)
        state.counters[kPhaseNames[p]] = benchmark::Counter(total[p] * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["monsters"] = static_cast<double>(PlayScene.MonsterList().size());
    state.counters["effects"] = static_cast<double>(CountLevelEffects());
    state.counters["holes"] = static_cast<double>(HoleList.size());
    // The kinds with many records at once.
    auto sum = [](const EffectList* lists, int n) {
        size_t total = 0;
        for (int i = 0; i < n; ++i) total += lists[i].size();
        return static_cast<double>(total);
    };
    state.counters["foam"] = static_cast<double>(EdgeFoamList.size() + FoamList.size());
    state.counters["leaves"] = static_cast<double>(BigLeafList.size()) + sum(LeafLists, kLeafLists);
    state.counters["small_stars"] = static_cast<double>(SmallStarList.size());
    state.counters["splinters"] = sum(IceSplinterLists, kSplinterLists) + sum(BombSplinterLists, kSplinterLists);
}

// The sky of the same frames in its three parts, drawn as the terrain draws them: the far
// background, the cloud layers, the near background (microseconds per frame each).
void BM_f_SkyParts(benchmark::State& state) {
    PlayBench& b = Bench();
    Level& t = TerrainLevel;
    double spent[3] = {};
    for (auto _ : state) {
        b.Frame(nullptr);
        FrameDrawable.BeginScene();
        const Clock::time_point t0 = Clock::now();
        t.sprite.DrawSprite(t.background1, -CameraX / 8.0, -CameraY / 6.0, 0, 0, 0xFFFFFFFFu, nullptr, nullptr, nullptr,
                            nullptr, 0.0f, 0, nullptr);
        const Clock::time_point t1 = Clock::now();
        for (int i = 0; i < kCloudLayers; ++i)
            t.DrawCloudLayer(t.clouds[size_t(i)], t.cloudStrips[size_t(i)], 0.0, 1, 1, CameraX * 0.25, CameraY);
        const Clock::time_point t2 = Clock::now();
        t.sprite.DrawSprite(t.background2, -CameraX / 4.0, -CameraY / 3.0, 0, 0, 0xFFFFFFFFu, nullptr, nullptr, nullptr,
                            nullptr, 0.0f, 0, nullptr);
        const Clock::time_point t3 = Clock::now();
        FrameDrawable.EndScene();
        auto secs = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
        spent[0] += secs(t1 - t0);
        spent[1] += secs(t2 - t1);
        spent[2] += secs(t3 - t2);
        state.SetIterationTime(secs(t3 - t0));
    }
    const char* names[3] = {"background1_us", "clouds_us", "background2_us"};
    for (int i = 0; i < 3; ++i)
        state.counters[names[i]] = benchmark::Counter(spent[i] * 1e6, benchmark::Counter::kAvgIterations);
    size_t clouds = 0;
    for (const EffectList& list : t.clouds) clouds += list.size();
    state.counters["clouds"] = static_cast<double>(clouds);
}

}  // namespace

BENCHMARK(BM_a_MemcpyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_f_PlayFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_f_SkyParts)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
