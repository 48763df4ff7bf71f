// The hero's physics on the grid (ladders, bars, running, gravity, falling) and his teleport.
#include "game/actors/hero.h"

#include "engine/core/timer.h"
#include "engine/sound/sound.h"

#include <algorithm>
#include <cmath>

namespace {

void PlayCentred(Sound* sound) {
    if (sound) sound->Play(false, 0, 10, true);
}

void StopSound(Sound* sound) {
    if (sound) sound->Stop();
}

}  // namespace

void Hero::UpdatePhysics() {
    SetCellFromFeet();
    if (GetTile(column, row) == tile::Ladder) OnLadder = OnGround = 1;
    OnHBar = GetTile(column, row) == tile::Bar;

    if (OnLadder) {
        if (GetTile(column, row) != tile::Ladder) {
            // Off the ladder: back onto a whole pixel, and out of a solid cell onto its top.
            OnLadder = 0;
            posy_ground = std::floor(posy_ground);
            y = posy_ground - height;
            SetCellFromFeet();
            if (IsSolidTile(GetTile(column, row), 0)) {
                posy_ground = row * 40;
                y = posy_ground - height;
                SetCellFromFeet();
            }
        }
        // Feet exactly on the line at the ladder's foot: he stands on the ground.
        if (GetTile(column, row) == tile::Ladder && IsSolidTile(GetTile(column, row + 1), 0) &&
            posy_ground == (row + 1) * 40)
            OnLadder = 0;
        if (OnLadder) vy = vy_startfall;
    }

    if (MoveRight(posx, posy_ground, vx, 1600)) movingRight = movingLeft = 0;
    y = posy_ground - height;
    if (MoveLeft(posx, posy_ground, vx, 0)) movingRight = movingLeft = 0;
    y = posy_ground - height;

    SetCellFromFeet();
    const int here = GetTile(column, row);
    if (here == tile::Ladder) OnLadder = OnGround = 1;
    OnHBar = here == tile::Bar;

    if (vy < vy_maxfall) vy = std::min(vy + StepTime * vy_fall, vy_maxfall);

    if (vy < 0.0) {
        double head = posy_ground - height;
        const bool hit = MoveUp(head, vy, 1200);
        OnGround = 0;
        hitCeiling = hit ? 1 : 0;
        posy_ground = head + height;
        y = posy_ground - height;
        if (!hit) AlignX(posx, 3.0);
    } else if (vy > 0.0 && !OnLadder) {
        // This also keeps a standing hero standing: the floor search lands him at once.
        const int wasOnGround = OnGround;
        if (Fall(posx, posy_ground, vy, 1200)) {
            if (!wasOnGround) {
                StopSound(sounds::hero_fall);
                if (!OnHBar) {
                    PlayCentred(sounds::hero_landing);
                    if (here != tile::HoleOpen && here != tile::HoleClosing) dustRequest = 1;
                }
            }
            OnGround = 1;
            hitCeiling = 0;
            y = posy_ground - height;
            vy = vy_startfall;
        } else {
            if (wasOnGround) PlayCentred(sounds::hero_fall);
            OnGround = 0;
            hitCeiling = 0;
            y = posy_ground - height;
            AlignX(posx, 3.0);
        }
        if (OnGround && floorY < posy_ground) {
            posy_ground = floorY;
            y = posy_ground - height;
        }
    }
    SetCellFromFeet();
}

void Hero::CheckTeleport() {
    if (!InTeleport) {
        const int here = GetTile(column, row);
        if (here >= tile::TeleportInFirst && here <= tile::TeleportInLast &&
            DistanceToColumnCentre(column, posx, 0) < 10 && DistanceToColumnCentre(row, y, 0) < 14) {
            InTeleport = 1;
            TeleportArrivalPending = 1;
            TeleportEntryShown = 0;
            teleportAnim.Frame = 0.0;
            SetPosition(column * 40 + 20, (row + 1) * 40);
            StopSound(sounds::hero_fall);
        }
        if (!InTeleport) return;
    }
    if (TeleportArrivalPending && teleportAnim.Frame == teleportAnim.NumFrames) {
        // Vanished: out at the entrance's exit pad, the first one from the top left. Without one
        // he stays where he is.
        const int target = GetTile(column, row) + 15;
        for (int r = 0; r < kGridRows; ++r) {
            for (int c = 0; c < kGridColumns; ++c) {
                if (GetTile(c, r) != target) continue;
                SetPosition(c * 40 + 20, (r + 1) * 40);
                r = kGridRows;
                break;
            }
        }
    }
    if (!TeleportArrivalPending && teleportAnim.Frame == 0.0) InTeleport = 0;
}
