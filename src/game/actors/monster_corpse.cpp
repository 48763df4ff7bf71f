// The monster corpse's flight and drawing.
#include "game/actors/monster_corpse.h"

#include "engine/core/timer.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

#include <algorithm>
#include <cmath>

// Carries a killed monster's body through a ballistic flight and draws it relative to the camera.
// The constructor takes start position and speed from the caller, the fall values from the hero's
// configuration and the animation from the monster's kind. Update slows the drift, applies gravity
// and marks the object finished below the view, while Draw moves the looping animation on.
MonsterCorpse::MonsterCorpse(double x, double y0, double vx0, double vy0, int kind) {
    kindCode = kind;
    // Gives either 0.01 or 0.015, so bodies thrown alike can drift apart.
    dampingRate = (platform::Rand() % 2 + 2) * 0.005;
    posx = x;
    y = y0;
    vx = vx0;
    vy = vy0;
    gravity = HeroConfig.MonsterDeath.vy_fall;
    fallLimit = HeroConfig.MonsterDeath.vy_maxfall;
    if (kind == 1) animation = MonsterConfig.Death.anim;
    else if (kind == 2 || kind == 3) animation = StonemanConfig.Death.anim;
}

void MonsterCorpse::Update() {
    // The sideways drift dies away and never turns round.
    const double damping = dampingRate * StepTime;
    if (vx > 0.0) vx = std::max(vx - damping, 0.0);
    else if (vx < 0.0) vx = std::min(vx + damping, 0.0);
    if (StepTime == 0.0) return;
    posx += vx * StepTime;
    if (vy < fallLimit) vy = std::min(vy + gravity * StepTime, fallLimit);
    y += vy * StepTime;
    if (y < 0.0) {
        // Thrown above the level's top edge, it drops from there.
        y = 0.0;
        vy = 1.0;
    }
    // Measured from the camera, not from the level's bottom, so scrolling up can also end the
    // flight.
    if (y - CameraY > 600.0) finished = 1;
}

void MonsterCorpse::Draw() {
    const FrameStrip* strip = nullptr;
    if (kindCode == 1) strip = &MonsterConfig.Death.strip;
    else if (kindCode == 2 || kindCode == 3) strip = &StonemanConfig.Death.strip;
    // A kind without a death strip still flies and finishes, but is not drawn.
    if (!strip) return;
    const double t = FreezeAnimations ? 0.0 : StepTime;
    sprite.DrawAnimFrame(*strip, &animation, posx - std::trunc(CameraX), y - std::trunc(CameraY), t, FreezeAnimations,
                         1, -1.0, 0, 1, 1, 0xFFFFFFFFu, nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
}
