// The tombstone's construction; its fall and drawing come later.
#include "game/actors/rip.h"

#include "game/resources/descriptors.h"

Rip::Rip(int column, int row) {
    animation = HeroConfig.RIP.anim;
    gravity = HeroConfig.Rip.vy_fall;
    fallLimit = HeroConfig.Rip.vy_maxfall;
    vy = 2.0;
    posx = column * 40 + 20;
    floorY = row * 40 - 16;
    y = row * 40 - 136;
    waitTimer = 50.0;
}
