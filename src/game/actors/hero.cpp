// The hero's reset and placing; his update and drawing come later.
#include "game/actors/hero.h"

#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"

void Hero::Update() {}
void Hero::Draw() {}

int Hero::Reset(int column, int row) {
    const HeroDescriptor& c = HeroConfig;
    const AnimDesc* sources[kAnimCount] = {
        &c.Run.anim,        &c.Run.anim,          &c.Stand_Ground.anim, &c.Stand_Ground.anim, &c.Stand_Ladder.anim,
        &c.Stand_Ladder.anim, &c.Stand_HBar.anim, &c.Stand_HBar.anim,   &c.Fall.anim,         &c.Fall.anim,
        &c.ClimbSide.anim,  &c.ClimbSide.anim,    &c.ClimbUp.anim,      &c.ClimbDown.anim,    &c.Scramble.anim,
        &c.Scramble.anim,   &c.Dig_Ground.anim,   &c.Dig_Ladder.anim,   &c.Dig_HBar.anim,     &c.Exit.anim,
        &c.Appear.anim,     &TrapConfig.Catch.anim};
    for (int i = 0; i < kAnimCount; ++i) anims[i] = *sources[i];
    teleportAnim = c.Teleport.anim;
    height = c.Height;
    vx_run_ground = c.vx_run_ground;
    vx_run_ice = c.vx_run_ice;
    vy_climbup = c.vy_climbup;
    vy_climbdown = c.vy_climbdown;
    vy_maxfall = c.vy_maxfall;
    vy_fall = c.vy_fall;
    vy_startfall = c.vy_startfall;

    digLeft = digRight = digHolePending = exiting = 0;
    itemCooldown = 0.0;
    caught = 0;
    InTeleport = TeleportArrivalPending = TeleportEntryShown = 0;
    dustRequest = 0;
    hold = 0;
    finished = 0;
    appearSparkleTimer = 0.0;
    appearSoundPlayed = 0;
    useItemRequest = 0;
    fade = 1.0;
    alpha = 255.0;
    appearDelay = 45.0;
    trapTimer = 120.0;
    appearing = 1;

    HeroDead = 0;
    CursorVisible = 0;
    Invulnerable = 0;
    HeroWaiting = 1;
    SetPosition(column * 40 + 20, row * 40 + 40);
    return 0;
}

void Hero::SetPosition(double x, double groundY) {
    posx = prevX = x;
    y = prevY = groundY - height;
    posy_ground = groundY;
    ChaseTarget.x = posx;
    ChaseTarget.y = y;
    boxWidth = HeroConfig.CollideRect_Width;
    boxHeight = HeroConfig.CollideRect_Height;
    const int half = boxWidth / 2;
    boxLeft = static_cast<int>(x - half);
    boxTop = static_cast<int>(groundY - boxHeight);
    boxRight = static_cast<int>(x + half);
    boxBottom = static_cast<int>(groundY - 2);
    vx = 0.0;
    vy = vy_startfall;
    floorY = static_cast<int>(groundY);
    ceilingY = static_cast<int>(groundY - height);
    column = ColumnOf(x);
    row = FeetRowOf(groundY);
    ChaseTarget.column = column;
    ChaseTarget.row = row;
    HeroDead = 0;
    HeroExiting = 0;
    FakeHeroTargeted = 0;
    OnGround = 1;
    hitCeiling = OnLadder = OnHBar = 0;
    movingRight = movingLeft = facingLeft = movingUp = movingDown = 0;
}
