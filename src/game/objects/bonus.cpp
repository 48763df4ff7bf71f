// The bonus's construction; its update and drawing come later.
#include "game/objects/bonus.h"

#include "game/resources/descriptors.h"
#include "platform/os/random.h"

Bonus::Bonus(double x0, double groundY, double verticalSpeed, int h, int delay, int kind) {
    x = posx = x0;
    posy_ground = groundY;
    height = h;
    drawY = groundY - h;
    vy = verticalSpeed;
    appearDelay = delay;
    kindCode = kind;
    OnGround = 1;
    appearing = 1;
    lifeAnim = BonusConfig.Kind[0].anim;
    lifetime = BonusConfig.Life;
    glowAnim = EffectConfig.ItemLightfield;
    glowAngle = platform::Rand() % 10;
    boxWidth = BonusConfig.CollideRect_Width;
    boxHeight = BonusConfig.CollideRect_Height;
}

int Bonus::Init() {
    size = 0.0;
    appearEffectShown = 0;
    return 0;
}

void Bonus::Update() {}
void Bonus::Draw() {}
