// The teleport pads: standing, or playing their work animation once per use.
#include "game/objects/teleport.h"

#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "game/objects/item.h"
#include "game/objects/object_drawing.h"

TeleportPad::TeleportPad(double x, double y0, int code, const TeleportDescriptor& config, const char* heightName)
    : config_(config) {
    kindCode = code;
    height = config.Height.ForWorld(WorldIndex);
    ReportOddHeight(heightName, height, 0, 20);
    posx = x;
    y = y0 - height;
    // The pad keeps its tile's cell whatever its drawn height, so an actor that enters it always
    // arrives.
    column = ColumnOf(x);
    row = static_cast<int>(y0 * 0.025);
    standAnim = config.Stand.anim;
    standAnim.Frame = RandomStartFrame(standAnim);
    workAnim = config.Work.anim;
}

void TeleportPad::Update() {
    if (StepTime == 0.0) return;
    if (working && AnimEnded(workAnim)) {
        working = 0;
        workAnim.Frame = 0.0;
    }
}

void TeleportPad::Draw() {
    if (working)
        DrawObjectAnim(*this, config_.Work.strip, &workAnim, posx, y, false);
    else
        DrawObjectAnim(*this, config_.Stand.strip, &standAnim, posx, y, true);
}
