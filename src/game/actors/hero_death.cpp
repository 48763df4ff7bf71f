// The hero-death part's construction; its flight and drawing come later.
#include "game/actors/hero_death.h"

#include "platform/os/random.h"

HeroDeath::HeroDeath(double x, double y0, double vx0, double vy0, int part) {
    kindCode = part;
    dampingRate = (platform::Rand() % 2 + 2) * 0.005;
    vx = vx0;
    vy = vy0;
    posx = x;
    y = y0;
}
