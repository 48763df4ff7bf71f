// The bomb's construction; its update and drawing come later.
#include "game/objects/bomb.h"

#include "game/objects/item.h"
#include "game/resources/descriptors.h"

Bomb::Bomb(int column, int row) {
    kindCode = 271;
    standAnim = BombConfig.Stand.anim;
    appearAnim = BombConfig.Appear.anim;
    fuse = BombConfig.ExplodeDelay;
    height = ItemConfig.Bomb.Height;
    appearing = 1;
    PlaceInCell(*this, column, row);
}

void Bomb::Update() {}
void Bomb::Draw() {}
