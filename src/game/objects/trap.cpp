// The trap's construction; its update and drawing come later.
#include "game/objects/trap.h"

#include "game/objects/item.h"
#include "game/resources/descriptors.h"

Trap::Trap(int column, int row) {
    kindCode = 269;
    standAnim = TrapConfig.Stand.anim;
    appearAnim = TrapConfig.Appear.anim;
    catchAnim = TrapConfig.Catch.anim;
    armingCountdown = TrapConfig.AppearDelay;
    height = TrapConfig.Height;
    appearing = 1;
    PlaceInCell(*this, column, row);
}

void Trap::Update() {}
void Trap::Draw() {}
