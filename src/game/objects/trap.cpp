// The trap: it appears, arms itself after its delay and vanishes once it holds someone.
#include "game/objects/trap.h"

#include "engine/core/timer.h"
#include "game/objects/item.h"
#include "game/objects/object_drawing.h"
#include "game/resources/descriptors.h"

Trap::Trap(int column, int row) {
    kindCode = 269;
    standAnim = TrapConfig.Stand.anim;
    appearAnim = TrapConfig.Appear.anim;
    catchAnim = TrapConfig.Catch.anim;
    armingCountdown = TrapConfig.AppearDelay;
    height = TrapConfig.Height;
    ReportOddHeight("Trap Height", height, 1, 40);
    appearing = 1;
    PlaceInCell(*this, column, row);
}

void Trap::Update() {
    if (StepTime == 0.0) return;
    if (AnimEnded(appearAnim)) appearing = 0;
    if (appearing) return;
    if (armingCountdown >= 0.0) {
        armingCountdown -= StepTime;
        if (armingCountdown < 0.0) armingCountdown = -1.0;
    }
}

// The held victim draws the catch in its own place.
void Trap::Draw() {
    if (appearing)
        DrawObjectAnim(*this, TrapConfig.Appear.strip, &appearAnim, posx, y, false);
    else if (!caught)
        DrawObjectAnim(*this, TrapConfig.Stand.strip, &standAnim, posx, y, true);
}
