// The climbing monster's movement: the move commands, ladders and bars, the fall and teleports.
#include "game/actors/climbing_monster.h"

#include "engine/core/timer.h"
#include "engine/sound/sound.h"
#include "game/resources/descriptors.h"

#include <algorithm>
#include <cmath>

// Turns a move number into animation, position and speed changes, then applies those speeds
// against the level grid. StartMove changes the height directly on ladders and bars but only sets
// vx for a sideways move, which UpdateVertical carries out along with gravity and landing.
// CheckTeleport is a separate two-phase sequence driven by teleportAnim. The feet height
// posy_ground is the leading value: y is rebuilt as posy_ground - height after each change, and
// column and row go stale until they are recomputed.
void Monster::AdvanceAnim(const FrameStrip& strip, Anim anim) {
    sprite.DrawAnimFrame(strip, &anims[size_t(anim)], posx, y, StepTime, 0, 1, -1.0, 0, 1, 0, 0xFFFFFFFFu, nullptr,
                         nullptr, nullptr, 0.0f, 0, nullptr);
}

// A sideways move only stores vx here; the position changes later in UpdateVertical. Up and down
// moves shift posy_ground at once. A number outside 0 to 3 changes nothing.
void Monster::StartMove(int move) {
    const MonsterDescriptor& c = MonsterConfig;
    switch (move) {
        case 0:
        case 1: {
            const bool left = move == 0;
            facingLeft = movingLeft = left;
            movingRight = !left;
            if (OnLadder) AdvanceAnim(c.ClimbSide.strip, left ? ClimbSideLeft : ClimbSideRight);
            else if (OnHBar) AdvanceAnim(c.Scramble.strip, left ? ScrambleLeft : ScrambleRight);
            else AdvanceAnim(c.Run.strip, left ? RunLeft : RunRight);
            // The ice speed needs OnGround as well as the tile below, so a monster in the air
            // above ice gets the ground speed.
            const double speed = GetTile(column, row + 1) == 4 && OnGround ? vx_run_ice : vx_run_ground;
            vx = left ? -speed : speed;
            break;
        }
        case 2:
            movingUp = 1;
            movingDown = 0;
            if (OnLadder && !IsSolidTile(GetTile(column, row - 1), 0)) AdvanceAnim(c.ClimbUp.strip, ClimbUp);
            if (GetTile(column, row) == 6) {
                OnLadder = 1;
                // The test looks at the cell above, not at the distance left, so a solid cell
                // there stops the climb at whatever height the feet are.
                if (!IsSolidTile(GetTile(column, row - 1), 0)) {
                    posy_ground -= StepTime * vy_climbup;
                    y = posy_ground - height;
                    AlignX(posx, 3.0);
                }
                column = ColumnOf(posx);
                row = FeetRowOf(posy_ground);
            }
            break;
        case 3:
            movingUp = 0;
            movingDown = 1;
            if (OnLadder) {
                // With row 4 the edge is (4 + 1) * 40 = 200, so feet at 200 go to 201. Row is not
                // recomputed here, so the next test still reads the cell above the ladder.
                AdvanceAnim(c.ClimbDown.strip, ClimbDown);
            } else if (GetTile(column, row + 1) == 6 && posy_ground >= (row + 1) * 40) {
                // Step one pixel into the ladder below; the descent starts next step.
                OnLadder = 1;
                posy_ground += 1.0;
                y = posy_ground - height;
            }
            if (OnLadder && GetTile(column, row) == 6) {
                posy_ground += StepTime * vy_climbdown;
                y = posy_ground - height;
                AlignX(posx, 3.0);
            }
            // Off a bar, unless another monster stands below to be dropped on.
            if (OnHBar && !IsSolidTile(GetTile(column, row + 1), 0) && GetCellState(column, row + 1) != kMonsterMark) {
                OnHBar = 0;
                // Feet resting on the edge still belong to the bar's row. Going from 200 to 201
                // puts them in the row below, so UpdateVertical does not read the bar tile again
                // and set OnHBar back.
                if (posy_ground == (row + 1) * 40) posy_ground += 1.0;
                y = posy_ground - height;
            }
            break;
        default:
            break;
    }
}

// Order matters: ladder and bar state first, then the sideways move, then that state again for the
// cell reached, and only then gravity, which depends on it.
void Monster::UpdateVertical() {
    column = ColumnOf(posx);
    row = FeetRowOf(posy_ground);
    if (GetTile(column, row) == 6) OnLadder = OnGround = 1;
    OnHBar = GetTile(column, row) == 8;

    if (OnLadder) {
        // The feet have left the ladder. They are cut to a whole pixel, and if that lies inside a
        // solid cell they go onto its top edge: 201.6 becomes 201, and with row 5 solid, 5 * 40 =
        // 200.
        if (GetTile(column, row) != 6) {
            OnLadder = 0;
            posy_ground = std::floor(posy_ground);
            y = posy_ground - height;
            column = ColumnOf(posx);
            row = FeetRowOf(posy_ground);
            if (IsSolidTile(GetTile(column, row), 0)) {
                posy_ground = row * 40;
                y = posy_ground - height;
                column = ColumnOf(posx);
                row = FeetRowOf(posy_ground);
            }
        }
        if (GetTile(column, row) == 6 && IsSolidTile(GetTile(column, row + 1), 0) && posy_ground == (row + 1) * 40)
            OnLadder = 0;  // at the ladder's foot
        // Resetting vy in each step on a ladder keeps fall speed from building up during a climb.
        if (OnLadder) vy = vy_startfall;
    }

    // A hit on either side clears both running flags; the next sideways command sets them again.
    if (MoveRight(posx, posy_ground, vx, 1600)) movingRight = movingLeft = 0;
    y = posy_ground - height;
    if (MoveLeft(posx, posy_ground, vx, 0)) movingRight = movingLeft = 0;
    y = posy_ground - height;

    // The sideways move may have reached a ladder or bar, and the fall below is skipped on a
    // ladder, so the flags must match the new cell first.
    column = ColumnOf(posx);
    row = FeetRowOf(posy_ground);
    if (GetTile(column, row) == 6) OnLadder = OnGround = 1;
    OnHBar = GetTile(column, row) == 8;

    // The cap is applied after adding, so a long step cannot push vy past vy_maxfall.
    if (vy < vy_maxfall) vy = std::min(vy + StepTime * vy_fall, vy_maxfall);

    if (vy < 0.0) {
        // MoveUp works on the head, so the feet are derived back from it afterwards.
        double head = posy_ground - height;
        const bool hit = MoveUp(head, vy, 1200);
        OnGround = 0;
        hitCeiling = hit;
        posy_ground = head + height;
        y = posy_ground - height;
        if (!hit) AlignX(posx, 3.0);
    } else if (vy > 0.0 && !OnLadder) {
        // A standing monster also passes through here and lands again. The old flag must be saved
        // before OnGround is set, or dust and sound would come with every such step.
        const int wasOnGround = OnGround;
        column = ColumnOf(posx);
        row = FeetRowOf(posy_ground);
        // A falling monster marks its cell for whatever falls onto it.
        if (column >= 0 && column < kGridColumns && row >= 0 && row < kGridRows)
            CollideList[size_t(GridIndex(column, row))] = kMonsterMark;
        if (FallMonster(posx, posy_ground, vy, 1200, trapped != 0)) {
            if (!wasOnGround && !OnHBar) {
                const int here = GetTile(column, row);
                if (here == tile::HoleOpen || here == tile::HoleClosing) {
                    if (sounds::monstersmart_landing) sounds::monstersmart_landing->Play(false, 0, 10, true);
                } else {
                    dustRequest = 1;
                }
            }
            OnGround = 1;
            hitCeiling = 0;
            y = posy_ground - height;
            vy = vy_startfall;
        } else {
            OnGround = 0;
            hitCeiling = 0;
            y = posy_ground - height;
            AlignX(posx, 3.0);
        }
        // Checked only once he is on the ground: feet below floorY are lifted back to it.
        if (OnGround && floorY < posy_ground) {
            posy_ground = floorY;
            y = posy_ground - height;
        }
    }
    column = ColumnOf(posx);
    row = FeetRowOf(posy_ground);
}

void Monster::CheckTeleport() {
    if (!InTeleport) {
        const int pad = GetTile(column, row);
        // Tiles 12 to 26 are entrances and their exits lie 15 higher, 27 to 41. The ranges do not
        // overlap, so an exit pad never starts a teleport itself.
        if (pad >= 12 && pad <= 26 && DistanceToColumnCentre(column, posx, 0) < 10 &&
            DistanceToColumnCentre(row, y, 0) < 14) {
            InTeleport = 1;
            TeleportArrivalPending = 1;
            TeleportEntryShown = 0;
            teleportAnim.Frame = 0.0;
            // Snaps him to the middle of the pad's cell, feet on its bottom edge: column 3, row 5
            // gives x 140 and feet 240.
            SetPosition(column * 40 + 20, (row + 1) * 40);
        }
    }
    if (InTeleport) {
        if (TeleportArrivalPending && teleportAnim.Frame == teleportAnim.NumFrames) {
            // The first exit pad of this entrance that no monster stands on; none free: wait.
            const int exitPad = GetTile(column, row) + 15;
            // Rows are searched from the top and each from left to right. If nothing is found, the
            // state stays as it was and the search repeats in the next step.
            bool moved = false;
            for (int r = 0; r < kGridRows && !moved; ++r) {
                for (int c = 0; c < kGridColumns && !moved; ++c) {
                    if (GetTile(c, r) == exitPad && GetCellState(c, r) != kMonsterMark) {
                        SetPosition(c * 40 + 20, (r + 1) * 40);
                        moved = true;
                    }
                }
            }
        }
    }
    // Frame is also 0 when a teleport begins, so the pending flag is what tells the end from the
    // start.
    if (InTeleport && !TeleportArrivalPending && teleportAnim.Frame == 0.0) InTeleport = 0;
}
