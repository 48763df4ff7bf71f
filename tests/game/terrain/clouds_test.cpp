// The three cloud layers: what each spawn draws from the generator and in which order, the drift
// to the right and the end past the view, the warm-up, and the cloudless third world.
#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "game/terrain/level.h"
#include "grid_fixture.h"
#include "platform/os/random.h"

#include <memory>

namespace {

// One row per layer of the random spawn. A span is the modulus of a draw, so its upper end is
// exclusive: 1400 with 301 gives timers of 1400 to 1700, and 6 with 2 at unit 0.1 gives speeds of
// 0.6 or 0.7.
struct CloudLayerValues {
    int timerMin, timerSpan;
    int speedMin, speedSpan;
    double speedUnit, baseY, scale, divisor;
    int alpha;
};
const CloudLayerValues kExpected[3] = {
    {1400, 301, 6, 2, 0.1, 50.0, 1.0, 2.0, 200},
    {1000, 201, 40, 6, 0.01, 160.0, 0.7, 3.0, 170},
    {1000, 201, 20, 4, 0.01, 270.0, 0.4, 3.76, 140},
};

// The caller owns the result. No textures are loaded, so these tests need no renderer. The alphas
// must match the alpha column of kExpected.
Level* MakeSkyLevel() {
    Level* level = new Level;
    level->cloudAnimation = {0, 1, 0.0, 256, 128, 0.01};
    level->cloudAlphas = {200, 170, 140};
    return level;
}

TEST(Clouds, EachLayerDrawsTimerJitterSpeedAndListInThisOrder) {
    WorldIndex = 0;
    std::unique_ptr<Level> level(MakeSkyLevel());
    GameFrameTime = 1.0;
    platform::SRand(12345);
    level->SpawnClouds();  // the three timers start at 0: one cloud per layer

    // the same draws made by hand
    platform::SRand(12345);
    std::vector<const EffectRecord*> seen;
    // The layer does not fix the list, so this counts the clouds already matched in each one. If
    // layers 0 and 1 both drew list 2, they are found at its indices 0 and 1.
    size_t count[3] = {};
    for (int i = 0; i < 3; ++i) {
        const CloudLayerValues& e = kExpected[i];
        // Each draw has its own statement because the generator is shared: swapping two of them
        // would shift every later value.
        const int timer = e.timerMin + platform::Rand() % e.timerSpan;
        // Gives -35 to 34, so the first layer's clouds start at y 15 to 84.
        const int jitter = platform::Rand() % 70 - 35;
        const double speed = (e.speedMin + platform::Rand() % e.speedSpan) * e.speedUnit;
        const int list = platform::Rand() % 3;
        EXPECT_EQ(level->cloudTimers[size_t(i)], timer) << i;
        ASSERT_LT(count[list], level->clouds[size_t(list)].size()) << i;
        const EffectRecord& cloud = level->clouds[size_t(list)][count[list]++];
        EXPECT_EQ(cloud.x, -300.0) << i;
        EXPECT_EQ(cloud.y, e.baseY + jitter) << i;
        EXPECT_DOUBLE_EQ(cloud.motion[0], speed) << i;
        EXPECT_EQ(cloud.motion[1], 0.0) << i;
        EXPECT_DOUBLE_EQ(cloud.scale, e.scale) << i;
        EXPECT_EQ(cloud.alpha, e.alpha) << i;
        EXPECT_EQ(cloud.alphaDir, -1) << i;
        EXPECT_EQ(cloud.alphaSpeed, 0.0) << i;
        EXPECT_DOUBLE_EQ(cloud.kindData[0], e.divisor) << i;
        EXPECT_EQ(cloud.loop, 0) << i;
        EXPECT_EQ(cloud.anim.FrameWidth, 256) << i;
    }
    EXPECT_EQ(level->clouds[0].size() + level->clouds[1].size() + level->clouds[2].size(), 3u);

    // nothing more until a timer runs out
    level->SpawnClouds();
    // The shortest reloaded timer is 1000 and the frame lasts 1, so no layer is due.
    EXPECT_EQ(level->clouds[0].size() + level->clouds[1].size() + level->clouds[2].size(), 3u);
}

TEST(Clouds, ACloudPastTheViewIsGoneOneMoveLater) {
    std::unique_ptr<Level> level(MakeSkyLevel());
    GameFrameTime = 1.0;
    EffectMotion motion;
    motion.values[0] = 0.7;
    EffectFade fade;
    fade.alpha = 200;
    // Removal looks at the position before the move: 1149.5 passes the check and drifts to 1150.2,
    // while 1151 is dropped at once.
    for (double x : {1149.5, 1151.0})
        AddEffect(&level->clouds[1], level->cloudAnimation, x, 160, &motion, nullptr, nullptr, &fade, 0, 0,
                  0xFFFFFFFFu, nullptr);
    level->MoveClouds();
    ASSERT_EQ(level->clouds[1].size(), 1u);  // the one beyond 1150 at the start of the call
    EXPECT_DOUBLE_EQ(level->clouds[1][0].x, 1150.2);
    EXPECT_EQ(level->clouds[1][0].alpha, 200.0);  // drifting does not fade
    level->MoveClouds();
    EXPECT_TRUE(level->clouds[1].empty());
}

TEST(Clouds, TheWarmUpFillsTheSkyTheSameWayForTheSameSeed) {
    WorldIndex = 1;
    terrain_test::SetGrid({"#"}, 10, 10);
    std::vector<double> first;
    for (int run = 0; run < 2; ++run) {
        // A fresh level per run, so timers and clouds left by the first run can't affect the
        // second.
        std::unique_ptr<Level> level(MakeSkyLevel());
        platform::SRand(777);
        level->Start();
        std::vector<double> xs;
        for (const EffectList& list : level->clouds)
            for (const EffectRecord& c : list) {
                xs.push_back(c.x);
                EXPECT_GT(c.x, -300.0);
                // A cloud at exactly 1150 may still move once, so the limit allows a step of 3
                // time units at the top speed of 0.7.
                EXPECT_LE(c.x, 1150.0 + 3.0 * 0.7);
            }
        EXPECT_GE(xs.size(), 3u);  // 3000 time units of sky: several clouds of each layer on the way
        if (run == 0)
            first = xs;
        else
            EXPECT_EQ(xs, first);
    }
}

TEST(Clouds, TheThirdWorldHasNoClouds) {
    WorldIndex = 2;
    terrain_test::SetGrid({"#"}, 10, 10);
    std::unique_ptr<Level> level(MakeSkyLevel());
    level->Start();
    // Longer than any layer's timer, so a sky that was running would certainly spawn.
    GameFrameTime = 5000.0;
    level->Update();
    for (const EffectList& list : level->clouds) EXPECT_TRUE(list.empty());
    // A spawn would have reloaded this timer with at least 1400.
    EXPECT_EQ(level->cloudTimers[0], 0.0);
}

TEST(Clouds, UpdateSpawnsAndMovesInTheFirstTwoWorlds) {
    for (int world : {0, 1}) {
        WorldIndex = world;
        std::unique_ptr<Level> level(MakeSkyLevel());
        // Even the slowest cloud, at 0.2, moves 0.4 in this frame and so leaves -300.
        GameFrameTime = 2.0;
        level->Update();
        size_t clouds = 0;
        for (const EffectList& list : level->clouds) {
            clouds += list.size();
            for (const EffectRecord& c : list) EXPECT_GT(c.x, -300.0) << world;  // moved in the same call
        }
        // Start is not called, so there is no warm-up and only the three zero timers spawn.
        EXPECT_EQ(clouds, 3u) << world;
    }
}

}  // namespace
