// The bomb: it appears, burns its fuse, explodes, and is finished by the bomb pass.
#include "game/objects/bomb.h"

#include "engine/core/timer.h"
#include "engine/sound/sound.h"
#include "game/objects/item.h"
#include "game/objects/object_drawing.h"
#include "game/resources/descriptors.h"

// Takes a placed bomb through appearing, burning fuse and explosion. Draw advances appearAnim and
// Update waits for its last frame before the fuse starts, so both must be called for the bomb to
// go off. Update only reads explosionRunning and never sets finished.
Bomb::Bomb(int column, int row) {
    kindCode = 271;
    standAnim = BombConfig.Stand.anim;
    appearAnim = BombConfig.Appear.anim;
    fuse = BombConfig.ExplodeDelay;
    // The bomb stands as high as its pickup.
    height = ItemConfig.Bomb.Height;
    ReportOddHeight("Bomb_Height", height, 1, 40);
    appearing = 1;
    PlaceInCell(*this, column, row);
}

void Bomb::Update() {
    if (StepTime == 0.0) return;
    if (AnimEnded(appearAnim)) {
        if (appearing) PlayPanned(sounds::bomb_stand, posx, false);
        appearing = 0;
    }
    if (appearing) return;
    fuse -= StepTime;
    if (fuse < 0.0) {
        // After the clamp the fuse drops below zero again on the next step, so this branch keeps
        // running; exploded limits the sound to one play.
        fuse = 0.0;
        if (!exploded) PlayPanned(sounds::bomb_explode, posx, false);
        exploded = 1;
    }
    if (explosionRunning) explosionCountdown -= StepTime;
}

void Bomb::Draw() {
    if (appearing)
        DrawObjectAnim(*this, BombConfig.Appear.strip, &appearAnim, posx, y, false);
    else if (!exploded)
        DrawObjectAnim(*this, BombConfig.Stand.strip, &standAnim, posx, y, true);
}
