// The stone monster's construction and placing; its update and drawing come later.
#include "game/actors/stoneman.h"

#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

Stoneman::Stoneman(int column, int row, int code, int type) {
    actorType = type;
    speedFactor = type == 3 ? 0.9 - (platform::Rand() % 1500) * 0.0001 : 1.0;
    runAnim = StonemanConfig.Run.anim;
    runAnim.Frame = RandomStartFrame(runAnim);
    runAnim.AnimSpeed *= speedFactor;
    turnAnim = StonemanConfig.Turn.anim;
    turnAnim.AnimSpeed *= speedFactor;
    height = StonemanConfig.Height;
    vx_run_ground = StonemanConfig.vx_run_ground;
    vx_run_ice = StonemanConfig.vx_run_ice;
    allowLeft = allowRight = allowUp = allowDown = 1;
    fade = 1.0;
    kindCode = code;
    if (code == 142 || code == 144) {
        direction = 0;
        turnAnim.Frame = turnAnim.NumFrames;
    } else {
        direction = 1;
        turnAnim.Frame = 0;
    }
    ID = ++MonsterCounter;
    SetPosition(column * 40 + 20, row * 40 + 40);
}

void Stoneman::Update() {}
void Stoneman::Draw() {}

void Stoneman::SetPosition(double x, double groundY) {
    posx = prevX = x;
    posy_ground = groundY;
    y = prevY = groundY - height;
    boxWidth = StonemanConfig.CollideRect_Width;
    boxHeight = StonemanConfig.CollideRect_Height;
    const int half = boxWidth / 2;
    boxLeft = static_cast<int>(x - half);
    boxTop = static_cast<int>(groundY - boxHeight);
    boxRight = static_cast<int>(x + half);
    boxBottom = static_cast<int>(groundY);
    vx = 0.0;
    floorY = static_cast<int>(groundY);
    ceilingY = static_cast<int>(y);
    column = ColumnOf(x);
    row = FeetRowOf(groundY);
    lastColumn = column;
    lastRow = row;
    OnGround = 1;
    hitCeiling = OnLadder = OnHBar = 0;
    movingRight = movingLeft = facingLeft = movingUp = movingDown = 0;
}
