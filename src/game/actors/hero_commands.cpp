// The hero's six movement commands: run, climb, step onto a ladder, drop from a bar, dig.
#include "game/actors/hero.h"

#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "engine/sound/sound.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"

void Hero::Advance(int anim) {
    sprite.DrawAnimFrame(HeroConfig.Run.strip, &anims[anim], 0.0, 0.0, StepTime, 0, 1, -1.0, 0, 1, 0, 0xFFFFFFFFu,
                         nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
}

bool Hero::CanDig(int side) const {
    const int c = ColumnOf(posx) + side;
    const int r = BodyRowOf(posy_ground);
    // The grid reads brick outside the level, but there is nothing there to dig.
    if (!InGrid(c, r + 1)) return false;
    const int beside = GetTile(c, r);
    if (IsSolidTile(beside, 0) || beside == tile::Bar || beside == tile::HoleClosing) return false;
    const int below = GetTile(c, r + 1);
    if (below != tile::Brick && below != tile::Brick2) return false;
    return GetCellState(column + side, row) != kMonsterMark && GetCellState2(column + side, row) != kMonsterMark;
}

void Hero::Command(int action) {
    // Ice speeds only count while he stands on the ice.
    const bool onIce = GetTile(column, row + 1) == tile::Ice && OnGround;
    switch (action) {
    case kLeft:
        facingLeft = 1;
        movingLeft = 1;
        movingRight = 0;
        Advance(OnLadder ? ClimbSideLeft : OnHBar ? ScrambleLeft : RunLeft);
        vx = -(onIce ? vx_run_ice : vx_run_ground);
        break;
    case kRight:
        facingLeft = 0;
        movingLeft = 0;
        movingRight = 1;
        Advance(OnLadder ? ClimbSideRight : OnHBar ? ScrambleRight : RunRight);
        vx = onIce ? vx_run_ice : vx_run_ground;
        break;
    case kUp:
        movingUp = 1;
        movingDown = 0;
        if (OnLadder && !IsSolidTile(GetTile(column, row - 1), 0)) Advance(ClimbUp);
        // Only a ladder in his own cell is climbed; standing on top of one he stays put.
        if (GetTile(column, row) == tile::Ladder) {
            OnLadder = 1;
            if (!IsSolidTile(GetTile(column, row - 1), 0)) {
                posy_ground -= StepTime * vy_climbup;
                y = posy_ground - height;
                AlignX(posx, 3.0);
            }
            SetCellFromFeet();
        }
        break;
    case kDown:
        movingUp = 0;
        movingDown = 1;
        if (OnLadder) {
            if (!IsSolidTile(GetTile(column, row + 1), 0) || posy_ground < floorY) Advance(ClimbDown);
        } else if (GetTile(column, row + 1) == tile::Ladder && posy_ground >= (row + 1) * 40) {
            // Onto the ladder below: one pixel into it; the cell fields still name the cell above,
            // so the descent itself starts in the next step.
            OnLadder = 1;
            posy_ground += 1.0;
            y = posy_ground - height;
        }
        if (OnLadder && GetTile(column, row) == tile::Ladder) {
            posy_ground += StepTime * vy_climbdown;
            y = posy_ground - height;
            AlignX(posx, 3.0);
        }
        if (OnHBar && !IsSolidTile(GetTile(column, row + 1), 0)) {
            OnHBar = 0;
            if (posy_ground == (row + 1) * 40) posy_ground += 1.0;
            y = posy_ground - height;
        }
        break;
    case kDigLeft:
    case kDigRight: {
        const bool left = action == kDigLeft;
        if (left ? digRight : digLeft) break;
        (left ? digLeft : digRight) = 1;
        // The dig animation runs whether or not a hole comes of it.
        if (!CanDig(left ? -1 : 1)) break;
        digHolePending = 1;
        facingLeft = left ? 1 : 0;
        movingLeft = movingRight = 0;
        Sound* dig = WorldIndex == 1 ? sounds::hero_dig2 : WorldIndex == 2 ? sounds::hero_dig3 : sounds::hero_dig;
        if (dig) dig->Play(false, 0, 10, true);
        break;
    }
    default:
        break;
    }
    HeroWaiting = 0;
}
