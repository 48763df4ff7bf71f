// The tombstone of a hero crushed in a hole: its fall, its landing and its drawing.
#include "game/actors/rip.h"

#include "engine/core/timer.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"

#include <algorithm>

// Drops a tombstone onto a cell, fades it in, plays its animation once and then waits before
// finishing. Update owns the fall and the landed flag; Draw passes time to the animation only
// after landing, and Update in turn watches for its last frame to start the wait.
Rip::Rip(int column, int row) {
    animation = HeroConfig.RIP.anim;
    gravity = HeroConfig.Rip.vy_fall;
    fallLimit = HeroConfig.Rip.vy_maxfall;
    vy = 2.0;
    posx = column * 40 + 20;
    // For row 5 the resting height is 184 and the start is 64.
    floorY = row * 40 - 16;
    y = row * 40 - 136;
    waitTimer = 50.0;
}

void Rip::Update() {
    if (StepTime == 0.0) return;
    if (vy < fallLimit) vy = std::min(vy + gravity * StepTime, fallLimit);
    y += vy * StepTime;
    if (y >= floorY) {
        y = floorY;
        // Tested before the flag is set, so the shake is armed by the first contact only, though
        // this branch runs on every later step.
        if (!landed) sprite.SetShake(10.0, 0.5, 0);
        landed = 1;
        // The animation only runs once landed.
        if (animation.Frame == animation.NumFrames) {
            waitTimer -= StepTime;
            if (waitTimer <= 0.0) finished = 1;
        }
    }
    // From 0 the stone is fully opaque after 25.5 time units, whether it has landed or not.
    alpha = std::min(alpha + 10.0 * StepTime, 255.0);
}

void Rip::Draw() {
    sprite.StartShake(0);
    const double t = (landed && !FreezeAnimations) ? StepTime : 0.0;
    const uint32_t colour = (static_cast<uint32_t>(static_cast<int>(alpha)) << 24) | 0xFFFFFFu;
    sprite.DrawAnimFrame(HeroConfig.RIP.strip, &animation, posx - CameraX, y - CameraY, t, FreezeAnimations, 0, -1.0, 0,
                         1, 1, colour, nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
    sprite.StopShake();
}
