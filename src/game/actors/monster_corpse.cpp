// The monster corpse's construction; its flight and drawing come later.
#include "game/actors/monster_corpse.h"

#include "game/resources/descriptors.h"
#include "platform/os/random.h"

MonsterCorpse::MonsterCorpse(double x, double y0, double vx0, double vy0, int kind) {
    kindCode = kind;
    dampingRate = (platform::Rand() % 2 + 2) * 0.005;
    posx = x;
    y = y0;
    vx = vx0;
    vy = vy0;
    gravity = HeroConfig.MonsterDeath.vy_fall;
    fallLimit = HeroConfig.MonsterDeath.vy_maxfall;
    if (kind == 1) animation = MonsterConfig.Death.anim;
    else if (kind == 2 || kind == 3) animation = StonemanConfig.Death.anim;
}

void MonsterCorpse::Update() {}
void MonsterCorpse::Draw() {}
