// The two parts of the dead hero's body: their flight and drawing.
#include "game/actors/hero_death.h"

#include "engine/core/timer.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

#include <algorithm>

// Flies and draws one part of the body, chosen by kindCode. The constructor takes the start
// position and speed and draws a damping rate of 0.010 or 0.015. Init must follow before the first
// update, as it loads gravity, fall limit and animation.
HeroDeath::HeroDeath(double x, double y0, double vx0, double vy0, int part) {
    kindCode = part;
    dampingRate = (platform::Rand() % 2 + 2) * 0.005;
    vx = vx0;
    vy = vy0;
    posx = x;
    y = y0;
}

int HeroDeath::Init() {
    gravity = HeroConfig.HeroDeath.vy_fall;
    fallLimit = HeroConfig.HeroDeath.vy_maxfall;
    if (kindCode == 0) animation = HeroConfig.Death.anim;
    else if (kindCode == 1) animation = HeroConfig.DeathHammer.anim;
    return 0;
}

// Stops at zero instead of overshooting: 0.012 less 0.015 becomes 0, so the part never turns back.
void HeroDeath::DampSpeedX() {
    if (vx > 0.0) {
        vx -= dampingRate * StepTime;
        if (vx <= 0.0) vx = 0.0;
    }
    if (vx < 0.0) {
        vx += dampingRate * StepTime;
        if (vx >= 0.0) vx = 0.0;
    }
}

// Gravity is added before y moves, so the new speed already counts in this step.
void HeroDeath::MoveBallistic() {
    posx += vx * StepTime;
    if (vy < fallLimit) vy = std::min(vy + gravity * StepTime, fallLimit);
    y += vy * StepTime;
    // A part thrown above the level drops from its top edge.
    if (y < 0.0) {
        y = 0.0;
        vy = 1.0;
    }
}

void HeroDeath::Update() {
    DampSpeedX();
    if (StepTime != 0.0) MoveBallistic();
}

void HeroDeath::Draw() {
    const FrameStrip* strip = kindCode == 0 ? &HeroConfig.Death.strip
                              : kindCode == 1 ? &HeroConfig.DeathHammer.strip
                                              : nullptr;
    // A kindCode other than 0 or 1 has no strip and stays invisible.
    if (!strip) return;
    const double t = FreezeAnimations ? 0.0 : StepTime;
    sprite.DrawAnimFrame(*strip, &animation, posx - static_cast<int>(CameraX), y - static_cast<int>(CameraY), t,
                         FreezeAnimations, 1, -1.0, 0, 1, 1, 0xFFFFFFFFu, nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
}
