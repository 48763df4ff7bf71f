// The gem pointer's construction; its update and drawing come later.
#include "game/objects/pointer.h"

#include "game/resources/descriptors.h"

Pointer::Pointer(double x, double y0, int kind) {
    posx = x;
    y = y0;
    kindCode = kind;
    column = ColumnOf(x);
    row = static_cast<int>(y0 * 0.025);
    standAnim = PointerConfig.Stand.anim;
    standAnim.Frame = RandomStartFrame(standAnim);
    deathAnim = PointerConfig.Death.anim;
}

void Pointer::Update() {}
void Pointer::Draw() {}
