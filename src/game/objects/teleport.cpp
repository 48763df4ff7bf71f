// The teleport pads' construction; their update and drawing come later.
#include "game/objects/teleport.h"

#include "engine/core/handover.h"

TeleportPad::TeleportPad(double x, double y0, int code, const TeleportDescriptor& config) {
    kindCode = code;
    height = config.Height.ForWorld(WorldIndex);
    posx = x;
    y = y0 - height;
    column = ColumnOf(x);
    row = static_cast<int>(y * 0.025);
    standAnim = config.Stand.anim;
    standAnim.Frame = RandomStartFrame(standAnim);
    workAnim = config.Work.anim;
}

void TeleportPad::Update() {}
void TeleportPad::Draw() {}
