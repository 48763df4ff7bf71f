// The gem's construction; its update and drawing come later.
#include "game/objects/gem.h"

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
}

void Gem::Update() {}
void Gem::Draw() {}
