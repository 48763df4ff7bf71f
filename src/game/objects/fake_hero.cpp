// The decoy: it appears, stands for its life with its sound looping, then vanishes.
#include "game/objects/fake_hero.h"

#include "engine/core/timer.h"
#include "engine/sound/sound.h"
#include "game/objects/item.h"
#include "game/objects/object_drawing.h"
#include "game/resources/descriptors.h"

// Takes a decoy through appearing, standing and disappearing. Draw picks the strip from appearing
// and life and advances its animation, while Update watches for the last frame, so both must be
// called for the object to reach finished.
FakeHero::FakeHero(int column, int row) {
    kindCode = 272;
    standAnim = FakeHeroConfig.Stand.anim;
    appearAnim = FakeHeroConfig.Appear.anim;
    disappearAnim = FakeHeroConfig.Disappear.anim;
    life = FakeHeroConfig.Life;
    height = FakeHeroConfig.Height;
    ReportOddHeight("FakeHero Height", height, 1, 40);
    appearing = 1;
    PlaceInCell(*this, column, row);
}

void FakeHero::Update() {
    if (StepTime == 0.0) return;
    if (AnimEnded(appearAnim)) {
        // Clearing appearing right after this keeps the loop from being started again on later
        // steps.
        if (appearing) PlayPanned(sounds::fakehero_stand, posx, true);
        appearing = 0;
    }
    if (appearing) return;
    life -= StepTime;
    if (life > 0.0) return;
    if (!vanishSoundPlayed) {
        PlayPanned(sounds::fakehero_disappear, posx, false);
        vanishSoundPlayed = 1;
    }
    // Holding life at zero keeps Draw on the disappear strip, and later steps come back here until
    // that animation ends.
    life = 0.0;
    if (AnimEnded(disappearAnim)) finished = 1;
}

void FakeHero::Draw() {
    if (appearing)
        DrawObjectAnim(*this, FakeHeroConfig.Appear.strip, &appearAnim, posx, y, false);
    else if (life > 0.0)
        DrawObjectAnim(*this, FakeHeroConfig.Stand.strip, &standAnim, posx, y, true);
    else
        DrawObjectAnim(*this, FakeHeroConfig.Disappear.strip, &disappearAnim, posx, y, false);
}
