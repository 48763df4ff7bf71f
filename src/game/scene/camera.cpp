// The camera: eased toward the hero within the level's used area, never past its target.
#include "game/scene/game_scene.h"

#include "engine/core/timer.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"

#include <algorithm>
#include <cmath>

namespace {

// One axis: a is the wanted edge, [lower, upper] its bounds. Returns the overshoot.
double EaseAxis(double a, double lower, double upper, int& target, double& camera) {
    double overshoot = 0.0;
    double goal = a;
    if (a < lower) {
        goal = lower;
        overshoot = a - lower;
    } else if (a > upper) {
        goal = upper;
        overshoot = a - upper;
    }
    target = static_cast<int>(goal);
    const double speed = std::min(6.9, 0.25 * std::sqrt(std::fabs(target - camera)));
    if (camera < target) camera = std::min(camera + speed * StepTime, static_cast<double>(target));
    if (camera > target) camera = std::max(camera - speed * StepTime, static_cast<double>(target));
    return overshoot + (target - camera);
}

}  // namespace

void GameScene::UpdateCamera() {
    if (!hero) return;
    HeroViewOffsetX = EaseAxis(hero->posx - 400.0, LevelBounds.minColumn * 40.0, LevelBounds.maxColumn * 40.0 - 760.0,
                               CameraTargetX, CameraX);
    HeroViewOffsetY = EaseAxis(hero->y - 300.0, LevelBounds.minRow * 40.0, LevelBounds.maxRow * 40.0 - 560.0,
                               CameraTargetY, CameraY);
}
