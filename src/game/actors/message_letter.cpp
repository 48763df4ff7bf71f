// One glyph of a flying hint message: its drop, bounce, hold and flight off the screen.
#include "game/actors/message_letter.h"

#include "engine/core/timer.h"
#include "engine/drawable/drawable.h"
#include "engine/sound/sound.h"
#include "platform/os/random.h"

#include <algorithm>

// Moves one letter through two phases, divided by whether holdTimer has reached holdTime. In the
// first it slides to its home column while dropping and bouncing, then waits for `holding` before
// the timer runs; in the second it flies off until it leaves the screen or vanishes. The
// constructor draws all random values up front, in an order that fixes what each one gets. Draw
// follows the same timer test and adds the trail only in the first phase.
MessageLetter::MessageLetter(const GlyphQuad& g, double startX, int hold, int angleBase) : holdTime(hold), glyph(g) {
    homeX = g.x;
    homeY = g.y;
    x = startX;
    // The start height lies between -199 and 200.
    letterY = -(platform::Rand() % 400 - 200);
    vy = 15.0;
    flyAcceleration = 0.25;
    // A hundredth of the signed distance, so the slide takes 100 time units from either side: from
    // 800 to 300 the step is -5.
    stepX = (homeX - x) * 0.01;
    angle = 0.0;
    spin = (platform::Rand() % 30 - 15) * 0.002;
    if (platform::Rand() % 2 == 0) spin = -spin;
    alpha = 255.0;
    // A draw that decides nothing; kept so every later number of the level stays the same.
    static_cast<void>(platform::Rand());
    scale = 1.0;
    scaleSpeed = (platform::Rand() % 3 + 1) / 150.0;
    approaching = 1;
    dropping = 1;
    flying = 0;
    holding = 0;
    soundPlayed = 1;
    // The offset is -15 to 14 degrees, so a base of 90 gives 75 to 104. The result indexes the
    // sine and cosine tables and must be a valid whole degree.
    int a = angleBase + platform::Rand() % 30 - 15;
    if (a >= 360) a %= 359;
    if (a < 0) a = (a % 360 + 360) % 360;  // only a damaged angle base gets here
    // The launch speed is 14.0 to 16.0 in steps of 0.1.
    const double v = (platform::Rand() % 21 + 140) * 0.1;
    flyVx = v * CosTable[a];
    flyVy = v * SinTable[a];
    trail.alphaMax = 74.0;
    trail.ageDivisor = 0.9;
    trail.alphaFactor = 3.5;
    trail.maxPoints = 9;
    trail.minDistance = 15.0;
    trail.drawSprite = 1;
}

void MessageLetter::DampSpeedX() {
    const double d = 0.005 * StepTime;
    if (flyVx > 0.0) flyVx = std::max(flyVx - d, 0.0);
    else if (flyVx < 0.0) flyVx = std::min(flyVx + d, 0.0);
}

void MessageLetter::Update() {
    if (StepTime == 0.0) return;
    const double t = StepTime;
    if (holdTimer < holdTime) {
        if (approaching) {
            if (x < homeX) {
                x += stepX * t;
                // Snapping to the exact home position ends the slide even when a long step
                // overshoots.
                if (x >= homeX) x = homeX, approaching = 0;
            } else if (x > homeX) {
                x += stepX * t;
                if (x <= homeX) x = homeX, approaching = 0;
            } else {
                approaching = 0;
            }
        }
        if (dropping) {
            if (vy < 15.0) vy = std::min(vy + 0.6 * t, 15.0);
            letterY += vy * t;
            if (letterY >= homeY) {
                letterY = homeY;
                vy = -(vy * 2.0 / 3.0);  // each bounce keeps two thirds of the speed
                // A landing at 15 rebounds at 10, and later ones at roughly 6.7, 4.4 and 3.0; the
                // first rebound slower than 3 ends the bouncing with the letter exactly on homeY.
                if (vy > -3.0) dropping = 0;
            }
        }
        // The timer runs only for a settled letter, so the whole message can be released together.
        // A hold of 100 time units lifts it by 40 pixels.
        if (!approaching && !dropping && holding) {
            holdTimer += t;
            letterY -= 0.4 * t;
        }
        return;
    }
    flying = 1;
    x += flyVx * t;
    if (flyVy < 40.0) {
        flyVy += flyAcceleration * t;
        // The pull stays constant while the letter rises and grows only once it falls.
        if (flyVy > 0.0) flyAcceleration += 0.8 * t;
        if (flyVy > 40.0) flyVy = 40.0;
    }
    letterY += flyVy * t;
    angle += spin * t;
    if (alpha < 0.0) alpha = 0.0;
    scale = std::max(scale + scaleSpeed * t, 0.0);
    DampSpeedX();
    // 40 caps the speed of this step's move, 6 the speed carried into the next.
    flyVy = std::min(flyVy + 0.1 * t, 6.0);
    // The 50 pixel margin lets the letter pass the screen edge before it is removed.
    if (x > 850 || x < -50 || letterY > 650 || letterY < -50 || alpha == 0.0 || scale == 0.0) finished = 1;
    // Runs on the first flying step, and only for a letter whose flag was cleared after
    // construction.
    if (!soundPlayed) {
        if (sounds::hints_explode) sounds::hints_explode->Play(false, 0, 10, true);
        soundPlayed = 1;
    }
}

void MessageLetter::Draw(const TextureRecord& page) {
    const uint32_t colour = (static_cast<uint32_t>(static_cast<int>(alpha)) << 24) | 0xFFFFFFu;
    const float scales[2] = {static_cast<float>(scale), static_cast<float>(scale)};
    if (holdTimer < holdTime) {
        DrawWithTrail(sprite, page, &trail, x, letterY, GameFrameTime, 0, 1, colour, nullptr, &glyph.source, scales,
                      nullptr, static_cast<float>(angle), flying, nullptr);
    } else {
        sprite.DrawSprite(page, x, letterY, 0, 1, colour, nullptr, &glyph.source, scales, nullptr,
                          static_cast<float>(angle), flying, nullptr);
    }
}
