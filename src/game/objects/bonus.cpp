// A bonus: it waits its delay, grows, can be taken at full size, and shrinks away when taken or
// when its lifetime is over.
#include "game/objects/bonus.h"

#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "game/objects/gem.h"
#include "game/objects/object_drawing.h"
#include "game/resources/descriptors.h"
#include "platform/os/random.h"

// Runs a pickup whose size carries its progress: while appearing is set and lifetime lasts, Update
// waits out the delay and grows it, otherwise it shrinks it and finally sets finished. Draw uses
// the size as its scale. Init resets the size and fills the score animations, which the
// constructor leaves empty, so it has to run before a score kind is drawn.
Bonus::Bonus(double x0, double groundY, double verticalSpeed, int h, int delay, int kind) {
    x = posx = x0;
    posy_ground = groundY;
    height = h;
    drawY = groundY - h;
    y = drawY;
    vy = verticalSpeed;
    appearDelay = delay;
    kindCode = kind;
    OnGround = 1;
    appearing = 1;
    lifeAnim = BonusConfig.Kind[0].anim;
    lifetime = BonusConfig.Life;
    glowAnim = EffectConfig.ItemLightfield;
    glowAngle = platform::Rand() % 10;
    boxWidth = BonusConfig.CollideRect_Width;
    boxHeight = BonusConfig.CollideRect_Height;
}

int Bonus::Init() {
    lifetime = BonusConfig.Life;
    lifeAnim = BonusConfig.Kind[0].anim;
    // Only the current world's three score kinds are ever made; the other slots stay zeroed.
    if (WorldIndex >= 0 && WorldIndex <= 2) {
        // World 1 fills slots 3 to 5 with kinds 4 to 6: kind 0 has its own lifeAnim, so each slot
        // is one below its kind.
        for (int k = 3 * WorldIndex + 1; k <= 3 * WorldIndex + 3; ++k) {
            scoreAnims[k - 1] = BonusConfig.Kind[k].anim;
            scoreAnims[k - 1].Frame = RandomStartFrame(scoreAnims[k - 1]);
        }
    }
    size = 0.0;
    OnGround = 1;
    appearEffectShown = 0;
    return 0;
}

void Bonus::Update() {
    if (StepTime == 0.0) return;
    SetCentredBox(*this, x, drawY);
    glowAngle -= 0.03 * StepTime;
    // The lifetime also runs during the appear delay, so a delay as long as the lifetime leaves no
    // time to grow.
    if (!finished) lifetime -= StepTime;
    if (lifetime > 0.0 && appearing) {
        appearDelay -= StepTime;
        if (appearDelay <= 0.0) {
            appearDelay = 0.0;
            size += 0.05 * StepTime;
            if (size > 1.0) size = 1.0;
        }
    } else {
        size -= 0.03 * StepTime;
        // The test is strict, so a size of exactly 0 needs one more step to finish. From full size
        // the shrinking takes a little over 33 time units.
        if (size < 0.0) {
            size = 0.0;
            finished = 1;
        }
    }
}

void Bonus::Draw() {
    const float scale[2] = {static_cast<float>(size), static_cast<float>(size)};
    if (kindCode == 0) {
        BeginGlowBlend();
        DrawObjectAnim(*this, EffectConfig.ItemLightfieldStrip, &glowAnim, x, drawY, false, nullptr,
                       static_cast<float>(glowAngle), 1);
        EndGlowBlend();
        DrawObjectAnim(*this, BonusConfig.Kind[0].strip, &lifeAnim, x, drawY, true, scale);
    } else if (kindCode >= 1 && kindCode < kBonusKinds) {
        DrawObjectAnim(*this, BonusConfig.Kind[kindCode].strip, &scoreAnims[kindCode - 1], x, drawY, true, scale);
    }
}
