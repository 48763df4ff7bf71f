// The sky's three cloud layers: spawning and drifting.
#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "game/terrain/level.h"
#include "platform/os/random.h"

namespace {

// Far to near: the far clouds come more rarely, drift slowest relative to their size and sit
// highest; the divisor is their vertical parallax.
struct CloudLayer {
    int timerMin, timerMax;
    int speedMin, speedMax;
    double speedUnit;
    double baseY;
    double scale;
    double divisor;
};
constexpr CloudLayer kLayers[kCloudLayers] = {
    {1400, 1700, 6, 7, 0.1, 50.0, 1.0, 2.0},
    {1000, 1200, 40, 45, 0.01, 160.0, 0.7, 3.0},
    {1000, 1200, 20, 23, 0.01, 270.0, 0.4, 3.76},
};

constexpr double kCloudStartX = -300.0;

}  // namespace

void Level::Update() {
    if (WorldIndex != 0 && WorldIndex != 1) return;
    SpawnClouds();
    MoveClouds();
}

void Level::SpawnClouds() {
    for (int i = 0; i < kCloudLayers; ++i) {
        const CloudLayer& layer = kLayers[i];
        double& timer = cloudTimers[size_t(i)];
        timer -= GameFrameTime;
        if (timer > 0.0) continue;
        // The order of the draws is part of the sky's look for a given seed.
        timer = RandomStep(layer.timerMin, layer.timerMax, 1);
        const int jitter = platform::Rand() % 70 - 35;
        const double speed = RandomStep(layer.speedMin, layer.speedMax, 1) * layer.speedUnit;
        const int list = platform::Rand() % kCloudLayers;

        EffectMotion motion;
        motion.values[0] = speed;
        motion.values[1] = 0.0;
        motion.values[2] = 0.0;
        motion.values[3] = 10.0;
        motion.values[4] = 0.0;
        EffectScale scale;
        scale.scale = layer.scale;
        scale.speed = 0.0;
        scale.target = 1.0;
        scale.direction = 1;
        EffectFade fade;
        fade.alpha = cloudAlphas[size_t(i)];
        fade.speed = 0.0;
        fade.direction = -1;
        double kind[kEffectKindValues] = {};
        kind[0] = layer.divisor;
        AddEffect(&clouds[size_t(list)], cloudAnimation, kCloudStartX, layer.baseY + jitter, &motion, &scale, nullptr,
                  &fade, 0, 0, 0xFFFFFFFFu, kind);
    }
}

void Level::MoveClouds() {
    // A cloud that has drifted past the view is faded out at once and goes below.
    for (EffectList& list : clouds)
        for (EffectRecord& cloud : list)
            if (cloud.x > kCloudGoneX) cloud.alpha = 0.0;
    for (EffectList& list : clouds) {
        UpdateEffects(&list, GameFrameTime, 1, 1, 0, 1);
        RemoveFinishedEffects(&list, 2);
    }
}
