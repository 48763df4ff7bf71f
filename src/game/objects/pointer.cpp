// The gem pointer: it hovers over a buried gem until the brick under it is being dug.
#include "game/objects/pointer.h"

#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "game/objects/object_drawing.h"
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

void Pointer::Update() {
    if (StepTime == 0.0) return;
    if (GetTile(column, row + 1) == tile::HoleOpen) standing = 0;
    // Only a pointer whose death has started can finish, also with a one-frame death.
    if (!standing && AnimEnded(deathAnim)) finished = 1;
}

void Pointer::Draw() {
    const double drawY = y - PointerConfig.Height.ForWorld(WorldIndex);
    if (standing)
        DrawObjectAnim(*this, PointerConfig.Stand.strip, &standAnim, posx, drawY, true);
    else
        DrawObjectAnim(*this, PointerConfig.Death.strip, &deathAnim, posx, drawY, false);
}
