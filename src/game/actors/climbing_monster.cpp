// The climbing monster's construction and placing; its update and drawing come later.
#include "game/actors/climbing_monster.h"

#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"

Monster::Monster(int column, int row, int groupIndex) {
    actorType = 1;
    group = groupIndex;
    const MonsterDescriptor& c = MonsterConfig;
    const AnimDesc* sources[kAnimCount] = {
        &c.Appear.anim,    &c.Appear2.anim,      &c.Run.anim,          &c.Run.anim,          &c.Stand_Ground.anim,
        &c.Stand_Ground.anim, &c.Stand_Ladder.anim, &c.Stand_Ladder.anim, &c.Stand_HBar.anim, &c.Stand_HBar.anim,
        &c.Fall.anim,      &c.Fall.anim,         &c.ClimbSide.anim,    &c.ClimbSide.anim,    &c.ClimbUp.anim,
        &c.ClimbDown.anim, &c.Scramble.anim,     &c.Scramble.anim,     &c.Jump.anim,         &c.Jump.anim,
        &TrapConfig.Catch.anim, &c.Trapped.anim};
    for (int i = 0; i < kAnimCount; ++i) anims[i] = *sources[i];
    anims[RunLeft].Frame = RandomStartFrame(anims[RunLeft]);
    anims[RunRight].Frame = RandomStartFrame(anims[RunRight]);
    teleportAnim = c.Teleport.anim;
    height = c.Height;
    vx_run_ground = c.vx_run_ground;
    vx_run_ice = c.vx_run_ice;
    vy_climbup = c.vy_climbup;
    vy_climbdown = c.vy_climbdown;
    vy_maxfall = c.vy_maxfall;
    vy_fall = c.vy_fall;
    vy_startfall = c.vy_startfall;
    fade = 1.0;
    allowLeft = allowRight = allowUp = allowDown = 1;
    appearing = 1;
    ID = ++MonsterCounter;
    SetPosition(column * 40 + 20, row * 40 + 40);
}

void Monster::Update() {}
void Monster::Draw() {}

void Monster::SetPosition(double x, double groundY) {
    posx = prevX = x;
    y = prevY = groundY - height;
    posy_ground = groundY;
    boxWidth = MonsterConfig.CollideRect_Width;
    boxHeight = MonsterConfig.CollideRect_Height;
    const int half = boxWidth / 2;
    boxLeft = static_cast<int>(x - half);
    boxTop = static_cast<int>(groundY - boxHeight);
    boxRight = static_cast<int>(x + half);
    boxBottom = static_cast<int>(groundY);
    vx = 0.0;
    vy = vy_startfall;
    floorY = static_cast<int>(groundY);
    ceilingY = static_cast<int>(groundY - height);
    column = ColumnOf(x);
    row = FeetRowOf(groundY);
    lastColumn = column;
    lastRow = row;
    OnGround = 1;
    hitCeiling = OnLadder = OnHBar = 0;
    movingRight = movingLeft = facingLeft = movingUp = movingDown = 0;
}
