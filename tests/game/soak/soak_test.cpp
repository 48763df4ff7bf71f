// The seeded soak: random keys over every demo level and over random levels, at step lengths of
// 0.25, 0.5 and 1.0 and at random ones, with the game's invariants checked after every step and
// every run played twice to the same states. DF2_SOAK_STEPS sets the steps per run (default
// 3000), DF2_SOAK_SEED the first seed; a failure names the level, the seed and the step.
#include "soak_run.h"

#include "engine/core/handover.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/renderer/renderer.h"
#include "frontend/gamedata/key_bindings.h"
#include "game/scene/game_scene.h"
#include "game/terrain/level.h"
#include "platform/gfx/font.h"
#include "platform/input/device_events.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// An unset or empty variable gives the fallback. Text that does not start with a number comes out
// of atoi as 0, not as the fallback.
int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// The index counts from 0 within the pack, while the name shown in a failure counts from 1: index
// 2 goes with "level 3".
struct NamedLevel {
    std::string name;
    LevelRecord record;
    int index;
};

// Every level of every demo pack, in set and pack order.
std::vector<NamedLevel> DemoLevels() {
    std::vector<NamedLevel> levels;
    for (const char* set : {"packs\\kids\\", "packs\\standard\\"}) {
        for (const std::string& pack : ListLevelPacks(set)) {
            const LevelPack records = ReadLevelPack(pack);
            for (size_t i = 0; i < records.size(); ++i)
                levels.push_back({pack + " level " + std::to_string(i + 1), records[i], static_cast<int>(i)});
        }
    }
    return levels;
}

// One generator runs through the whole list, so each level depends on the ones drawn before it.
// The same seed gives the same levels again, and a larger count only adds levels at the end.
std::vector<NamedLevel> RandomLevels(uint32_t seed, int count) {
    std::mt19937 random(seed);
    std::vector<NamedLevel> levels;
    for (int i = 0; i < count; ++i)
        levels.push_back({"random level " + std::to_string(i + 1) + " of seed " + std::to_string(seed),
                          soak::RandomLevel(random), i});
    return levels;
}

class Soak : public ::testing::TestWithParam<double> {
protected:
    // gtest calls this before each test, so the renderer and keyboard are built anew for every
    // step length. InitD3D must return 0, or the test body does not run.
    void SetUp() override {
        FullScreen = 0;
        LoadingLog = 0;
        platform::gfx::testing::SetSystemFontsEnabled(false);
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
        platform::ResetInputDevices();
        ReadControlsFrom("no such file.ini");
        pKeyboard = new InputDevice(platform::InputDevice::Keyboard);
        pKeyboard->Acquire();
    }
    // The scene and the level's textures go first, while the renderer still exists; Cleanup comes
    // last. The keyboard pointer is nulled so that nothing is left pointing at the deleted device.
    void TearDown() override {
        PlayScene.Clear();
        TerrainLevel.ReleaseTextures();
        delete pKeyboard;
        pKeyboard = nullptr;
        MainRenderer.Cleanup();
    }

    // Plays each level checked, then again unchecked with the scene's own step: both must pass
    // through the same states.
    void SoakLevels(const std::vector<NamedLevel>& levels, uint32_t firstSeed) {
        const int steps = EnvInt("DF2_SOAK_STEPS", 3000);
        const double length = GetParam();
        long total = 0;
        soak::RunEvents seen;
        int restarts = 0;
        uint32_t seed = firstSeed;
        for (const NamedLevel& level : levels) {
            soak::RunSpec spec;
            // The exact comparison of doubles works because the parameter is the constant itself,
            // passed on without arithmetic.
            spec.name = level.name + (length == soak::kRandomSteps ? ", random steps" : ", steps of " + std::to_string(length));
            spec.level = level.record;
            spec.levelIndex = level.index;
            spec.stepLength = length;
            // Each level gets its own seed, counted up from the first: starting at 2025, the third
            // level plays with 2027. The failure message therefore gives the first seed, from
            // which the whole sequence follows.
            spec.seed = seed++;
            spec.steps = steps;
            const soak::RunResult checked = soak::Play(spec, true);
            ASSERT_EQ(checked.failure, "") << "replay with DF2_SOAK_SEED=" << firstSeed;
            const soak::RunResult plain = soak::Play(spec, false);
            // Equal step counts are required before the hashes are compared one by one. The first
            // difference ends the test, and its index i counts steps from 0.
            ASSERT_EQ(plain.stepsRun, checked.stepsRun);
            for (size_t i = 0; i < checked.hashes.size(); ++i)
                ASSERT_EQ(plain.hashes[i], checked.hashes[i]) << spec.name << ": seed " << spec.seed
                                                              << ", the runs part at step " << i;
            // Only the checked run is counted, so the totals are not doubled by the replay.
            total += checked.stepsRun;
            restarts += checked.restarts;
            const soak::RunEvents& e = checked.events;
            seen.trapped += e.trapped;
            seen.carrying += e.carrying;
            seen.dying += e.dying;
            seen.waiting += e.waiting;
            seen.holes += e.holes;
            seen.heroDeaths += e.heroDeaths;
            seen.corpses += e.corpses;
        }
        RecordProperty("steps", static_cast<int>(total));
        std::printf("soaked %ld steps over %zu levels, %d restarts; steps with a monster trapped %ld, carrying %ld, "
                    "dying %ld, waiting %ld; with holes %ld, the hero dead %ld, corpses %ld\n",
                    total, levels.size(), restarts, seen.trapped, seen.carrying, seen.dying, seen.waiting, seen.holes,
                    seen.heroDeaths, seen.corpses);
    }

    // As a member it is built before SetUp and destroyed after TearDown, so relative paths such as
    // "packs\\kids\\" are looked up from the game folder for the whole test.
    testsupport::ScopedCwd cwd{testsupport::GameDir()};
};

TEST_P(Soak, DemoLevels) {
    const std::vector<NamedLevel> levels = DemoLevels();
    ASSERT_FALSE(levels.empty()) << "no demo packs in " << testsupport::GameDir();
    SoakLevels(levels, static_cast<uint32_t>(EnvInt("DF2_SOAK_SEED", 2025)));
}

TEST_P(Soak, RandomLevels) {
    // The one seed both generates the levels and starts the key seeds, so setting it alone repeats
    // the test: 2025 gives twelve levels played with seeds 2025 to 2036.
    const auto seed = static_cast<uint32_t>(EnvInt("DF2_SOAK_SEED", 2025));
    SoakLevels(RandomLevels(seed, 12), seed);
}

INSTANTIATE_TEST_SUITE_P(StepLengths, Soak, ::testing::Values(0.25, 0.5, 1.0, soak::kRandomSteps),
                         [](const ::testing::TestParamInfo<double>& info) {
                             const double v = info.param;
                             // The quarter, half and one are exact in binary, so == picks them
                             // reliably; any other value is named Random.
                             return std::string(v == 0.25 ? "Quarter" : v == 0.5 ? "Half" : v == 1.0 ? "Whole" : "Random");
                         });

}  // namespace
