// A gem: it lies glittering until taken, then shrinks away; its box follows it even while paused.
#include "game/objects/gem.h"

#include "engine/core/timer.h"
#include "game/objects/object_drawing.h"

// Sets up a gem, keeps its collision box on it and shrinks it once finished is set. Update lowers
// fade and Draw uses it as the scale. SetCentredBox, which the bonus uses too, reads boxWidth and
// boxHeight, so these must be set before it is called.
Gem::Gem(double x, double y0, int code) {
    kindCode = code;
    posx = x;
    y = y0;
    column = ColumnOf(x);
    row = static_cast<int>(y0 * 0.025);
    fade = 1.0;
    for (int k = 0; k < kGemKinds; ++k) {
        anims[k] = GemConfig.Gem[k].anim;
        anims[k].Frame = RandomStartFrame(anims[k]);
    }
    boxWidth = GemConfig.CollideRect_Width;
    boxHeight = GemConfig.CollideRect_Height;
    SetCentredBox(*this, posx, y);
}

void SetCentredBox(GameObject& object, double cx, double cy) {
    // Integer division drops the odd pixel: a width of 25 gives 12 on either side, a box 24 wide.
    const int halfW = object.boxWidth / 2, halfH = object.boxHeight / 2;
    object.boxLeft = static_cast<int>(cx - halfW);
    object.boxTop = static_cast<int>(cy - halfH);
    object.boxRight = static_cast<int>(cx + halfW);
    object.boxBottom = static_cast<int>(cy + halfH);
}

void Gem::Update() {
    if (StepTime != 0.0 && finished) {
        fade -= 0.07 * StepTime;
        if (fade < 0.0) fade = 0.0;
    }
    SetCentredBox(*this, posx, y);
}

void Gem::Draw() {
    const int k = kindCode - kFirstGemCode;
    // A code outside the gem range would index past anims, so nothing is drawn for it.
    if (k < 0 || k >= kGemKinds) return;
    const float scale[2] = {static_cast<float>(fade), static_cast<float>(fade)};
    DrawObjectAnim(*this, GemConfig.Gem[k].strip, &anims[k], posx, y, true, scale);
}
