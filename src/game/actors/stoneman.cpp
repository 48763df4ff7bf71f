// The stone monster's making, patrol, turning and drawing.
#include "game/actors/stoneman.h"

#include "engine/core/timer.h"
#include "game/actors/actor_debug_info.h"
#include "game/actors/route_planning.h"
#include "game/holes/hole.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

#include <algorithm>
#include <cmath>

// Walks a stone monster back and forth along its floor, turning at walls and at floor ends; type 3
// also turns away from a target behind it. Update runs Think to set direction and speed, then Move
// to apply them. The turn animation doubles as state: frame 0 faces right, the last frame faces
// left, and anything between holds the monster still. Draw advances that frame, so Update depends
// on drawing to finish a turn.
Stoneman::Stoneman(int column, int row, int code, int type) {
    actorType = type;
    // The factor is drawn before the run animation's start frame.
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
        // Starting on the end frame that fits the direction avoids a turn at birth.
        turnAnim.Frame = turnAnim.NumFrames;
    } else {
        direction = 1;
        turnAnim.Frame = 0;
    }
    ID = ++MonsterCounter;
    // The feet go on the cell's lower edge: column 3, row 2 gives x 140 and ground 120.
    SetPosition(column * 40 + 20, row * 40 + 40);
}

// Needs `height` to be set already. It clears the movement flags, and Draw shows no sprite until
// SetDirection sets one again, but it leaves direction and turnAnim alone.
void Stoneman::SetPosition(double x, double groundY) {
    posx = prevX = x;
    posy_ground = groundY;
    y = prevY = groundY - height;
    boxWidth = StonemanConfig.CollideRect_Width;
    boxHeight = StonemanConfig.CollideRect_Height;
    PlaceBoxOnFeet(x, groundY);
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

void Stoneman::Update() {
    column = ColumnOf(posx);
    row = FeetRowOf(posy_ground);
    // The monster stands while it turns; the walk starts afresh afterwards.
    if (turnAnim.Frame > 0.0 && turnAnim.Frame < turnAnim.NumFrames) {
        hold = 1;
    } else {
        if (hold) runAnim.Frame = 0.0;
        hold = 0;
    }
    if (StepTime != 0.0) {
        // Speed is rebuilt on each step by SetDirection, so a monster that is turning or off the
        // ground gets none.
        vx = 0.0;
        if (!finished) {
            column = ColumnOf(posx);
            row = BodyRowOf(posy_ground);
            if (OnGround) Think();
            Move();
        }
    }
    column = ColumnOf(posx);
    row = BodyRowOf(posy_ground);
    PlaceBoxOnFeet(posx, posy_ground);
    lastColumn = column;
    lastRow = row;
}

// Skipped in effect during a turn, so the direction cannot flip again halfway through.
void Stoneman::Think() {
    if (!hold) {
        const int c = ColumnOf(posx);
        column = c;
        row = FeetRowOf(posy_ground);
        const int r = row;
        const bool targetInRow = actorType == 3 && r == ChaseTarget.row;
        if (direction == 0) {
            if (targetInRow && HeroBehindInRow(c)) direction = 1;
            // At its column's centre with no floor or ladder ahead: the end of the walk.
            if (!IsSolidTile(GetTile(c - 1, r + 1), 1) && DistanceToColumnCentre(c, posx, 1) >= 0) direction = 1;
        } else if (direction == 1) {
            if (targetInRow && HeroBehindInRow(c)) direction = 0;
            if (!IsSolidTile(GetTile(c + 1, r + 1), 1) && DistanceToColumnCentre(c, posx, 1) <= 0) direction = 0;
        }
        SetDirection(direction);
    }
    column = ColumnOf(posx);
    row = FeetRowOf(posy_ground);
}

void Stoneman::SetDirection(int d) {
    if (d != 0 && d != 1) return;
    facingLeft = movingLeft = d == 0;
    movingRight = d == 1;
    // The legs move here; the drawing passes no time to the run animation.
    sprite.DrawAnimFrame(StonemanConfig.Run.strip, &runAnim, posx, y, StepTime, 0, 1, -1.0, 0, 1, 0, 0xFFFFFFFFu,
                         nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
    // Tile code 4 underfoot selects the ice speed.
    const double speed = GetTile(column, row + 1) == 4 && OnGround ? vx_run_ice : vx_run_ground;
    vx = d == 0 ? -speedFactor * speed : speedFactor * speed;
}

void Stoneman::Move() {
    column = ColumnOf(posx);
    row = FeetRowOf(posy_ground);
    // A wall changes only `direction`; flags and speed follow when Think next calls SetDirection.
    if (MoveRight(posx, posy_ground, vx, 1600)) direction = 0;
    y = posy_ground - height;
    if (MoveLeft(posx, posy_ground, vx, 0)) direction = 1;
    y = posy_ground - height;
    const int below = GetTile(column, row + 1);
    if (below == tile::HoleOpen || below == tile::HoleClosing) {
        // Its weight caves in a hole still being dug underneath.
        for (Hole& hole : HoleList) {
            // Picks the hole directly under the feet, and only while its depth is below 39; deeper
            // holes are left alone.
            if (hole.column != column || hole.row != row + 1 || hole.depth >= 39.0) continue;
            hole.openTimer = 0.0;
            hole.delay = 0.0;
            LevelGrid[size_t(GridIndex(column, row + 1))] = tile::HoleClosing;
        }
    }
    column = ColumnOf(posx);
    row = FeetRowOf(posy_ground);
}

bool Stoneman::HeroBehindInRow(int c) const {
    // Only a target behind it counts: the monster walks away from it.
    int step = 0;
    // A target to the right, or at the same x, counts only while the monster walks left, and one
    // to the left only while it walks right.
    if (posx <= ChaseTarget.x) {
        if (direction != 0) return false;
        step = 1;
    } else {
        if (direction != 1) return false;
        step = -1;
    }
    // Uses `row`, which Think sets from the feet beforehand. A gap or wall before the target's
    // column means the target goes unnoticed.
    for (int k = c;; k += step) {
        if (RouteFloorMissing(k, row) || RouteWall(StaticTileAt(k, row))) return false;
        if (k == ChaseTarget.column) return true;
    }
}

void Stoneman::Draw() {
    const double t = FreezeAnimations ? 0.0 : StepTime;
    const float scale[2] = {static_cast<float>(fade), static_cast<float>(fade)};
    const double sx = posx - std::trunc(CameraX);
    const double sy = y - std::trunc(CameraY);
    auto draw = [&](const FrameStrip& strip, AnimDesc* anim, int loop, int mirror) {
        // Passes no time, since SetDirection moves the run frames and the code below moves the
        // turn frames.
        sprite.DrawAnimFrame(strip, anim, sx, sy, 0.0, FreezeAnimations, loop, -1.0, mirror, 1, 1, 0xFFFFFFFFu,
                             nullptr, scale, nullptr, 0.0f, 0, nullptr);
    };
    const double last = turnAnim.NumFrames;
    if (movingRight) {
        if (turnAnim.Frame == 0.0) {
            draw(StonemanConfig.Run.strip, &runAnim, 1, 0);
        } else {
            // Turning right plays the strip backward and turning left plays it forward. Clamping
            // to exactly 0 or the last frame matters, because the comparisons here and the hold
            // test in Update look for those exact ends.
            turnAnim.Frame = std::max(turnAnim.Frame - t * turnAnim.AnimSpeed, 0.0);
            draw(StonemanConfig.Turn.strip, &turnAnim, 0, 0);
        }
    } else if (movingLeft) {
        if (turnAnim.Frame == last) {
            draw(StonemanConfig.Run.strip, &runAnim, 1, 1);
        } else {
            turnAnim.Frame = std::min(turnAnim.Frame + t * turnAnim.AnimSpeed, last);
            draw(StonemanConfig.Turn.strip, &turnAnim, 0, 0);
        }
    }
    if (DebugOverlay) DrawActorDebugInfo(*this);
}
