// The climbing monster's drawing, and the debug text every actor shares.
#include "game/actors/climbing_monster.h"

#include "engine/core/timer.h"
#include "engine/renderer/renderer.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"
#include "platform/gfx/font.h"

#include <cmath>
#include <cstdio>

// Chooses the picture from the monster's state by a fixed priority: appearing, teleport, climbing
// out, falling, bar, ladder, running, standing, and last being held in a trap. Drawing also moves
// time on for the animations it is given a step for, and Update reads the appear and jump frames
// to end those states, so the two methods depend on each other. Running, climbing and scrambling
// poses get zero time here, because the move commands advance them. While FreezeAnimations is set,
// nothing advances.
void Monster::Draw() {
    const MonsterDescriptor& c = MonsterConfig;
    const double t = FreezeAnimations ? 0.0 : StepTime;
    // The camera is cut to whole pixels, while the monster keeps its fraction.
    const double sx = posx - std::trunc(CameraX);
    const double sy = y - std::trunc(CameraY);
    // The fade shrinks the sprite; its colour stays opaque white.
    const float scale[2] = {static_cast<float>(fade), static_cast<float>(fade)};
    auto draw = [&](const FrameStrip& strip, Anim anim, double x, double y0, double time, int loop, int mirror,
                    int forward = 1, const float* size = nullptr) {
        // kAnimCount is no index into the array; here it selects the teleport animation.
        AnimDesc* a = anim == kAnimCount ? &teleportAnim : &anims[size_t(anim)];
        sprite.DrawAnimFrame(strip, a, x, y0, time, FreezeAnimations, loop, -1.0, mirror, forward, 1, 0xFFFFFFFFu,
                             nullptr, size, nullptr, 0.0f, 0, nullptr);
    };
    auto drawHere = [&](const FrameStrip& strip, Anim anim, double time, int loop, int mirror) {
        draw(strip, anim, sx, sy, time, loop, mirror, 1, scale);
    };
    const bool left = facingLeft != 0;
    const AnimDesc& appear2 = anims[Appear2Anim];

    // Appear2 plays first, and Appear joins for its last 7 frames. With 20 frames, Appear2 is
    // alone up to frame 13, both show until 20, then Appear is alone until Update clears the flag.
    if (appearing && appear2.Frame >= appear2.NumFrames) {
        drawHere(c.Appear.strip, AppearAnim, t, 0, 0);
    } else if (appearing && appear2.Frame > appear2.NumFrames - 7) {
        drawHere(c.Appear.strip, AppearAnim, t, 0, 0);
        drawHere(c.Appear2.strip, Appear2Anim, t, 0, 0);
    } else if (appearing) {
        drawHere(c.Appear2.strip, Appear2Anim, t, 0, 0);
    } else if (InTeleport) {
        // Runs forward while the arrival is pending, otherwise backward.
        draw(c.Teleport.strip, kAnimCount, sx, sy, t, 0, left, TeleportArrivalPending ? 1 : 0, scale);
    } else if (climbingOut) {
        // The offsets are added because posx and y stay in the hole until the landing.
        draw(c.Jump.strip, left ? JumpLeft : JumpRight, sx + climbOutX, sy + climbOutY, t, 0, left, 1, scale);
    } else if (!OnGround) {
        // Tested before bar and ladder, so their poses need OnGround as well.
        drawHere(c.Fall.strip, left ? FallLeft : FallRight, t, 1, left);
    } else if (OnHBar) {
        if (movingLeft) drawHere(c.Scramble.strip, ScrambleLeft, 0.0, 1, 1);
        else if (movingRight) drawHere(c.Scramble.strip, ScrambleRight, 0.0, 1, 0);
        else drawHere(c.Stand_HBar.strip, left ? StandHBarLeft : StandHBarRight, t, 1, left);
    } else if (OnLadder) {
        if (movingLeft) drawHere(c.ClimbSide.strip, ClimbSideLeft, 0.0, 1, 1);
        else if (movingRight) drawHere(c.ClimbSide.strip, ClimbSideRight, 0.0, 1, 0);
        else if (movingUp) drawHere(c.ClimbUp.strip, ClimbUp, 0.0, 1, 0);
        else if (movingDown) drawHere(c.ClimbDown.strip, ClimbDown, 0.0, 1, 0);
        else drawHere(c.Stand_Ladder.strip, left ? StandLadderLeft : StandLadderRight, t, 1, left);
    } else if (movingLeft) {
        drawHere(c.Run.strip, RunLeft, 0.0, 1, 1);
    } else if (movingRight) {
        drawHere(c.Run.strip, RunRight, 0.0, 1, 0);
    } else if (!caught) {
        drawHere(c.Stand_Ground.strip, left ? StandGroundLeft : StandGroundRight, t, 1, left);
    } else {
        // Held by a trap: drawn in the trap, at the cell's floor.
        const double cx = column * 40 + 20 - std::trunc(CameraX);
        // The picture's height is taken off the cell's floor: row 5 has its floor at 240 before
        // the camera shift.
        const double cy = (row + 1) * 40 - std::trunc(CameraY) - TrapConfig.Height;
        const AnimDesc& catchAnim = anims[TrapCatch];
        // The monster still stands behind the closing trap; once that animation ends, the trapped
        // loop replaces both.
        if (catchAnim.Frame < catchAnim.NumFrames) {
            drawHere(c.Stand_Ground.strip, left ? StandGroundLeft : StandGroundRight, t, 1, left);
            draw(TrapConfig.Catch.strip, TrapCatch, cx, cy, t, 0, 0, 1, scale);
        } else {
            draw(c.Trapped.strip, Trapped, cx, cy, t, 1, left, 1, scale);
        }
    }
    if (DebugOverlay) DrawActorDebugInfo(*this);
}

// Writes eight values of any actor in white, each into its own 64-character line that snprintf
// cuts if too long. It needs the system font and FreezeAnimations set.
void DrawActorDebugInfo(const GameObject& a) {
    if (!pSystemFont || !FreezeAnimations) return;
    char lines[8][64];
    std::snprintf(lines[0], sizeof lines[0], "posx: %f", a.posx);
    std::snprintf(lines[1], sizeof lines[1], "posy_ground: %f", a.posy_ground);
    std::snprintf(lines[2], sizeof lines[2], "OnLadder: %d", a.OnLadder);
    std::snprintf(lines[3], sizeof lines[3], "OnHBar: %d", a.OnHBar);
    std::snprintf(lines[4], sizeof lines[4], "OnGround: %d", a.OnGround);
    std::snprintf(lines[5], sizeof lines[5], "column: %d", a.column);
    std::snprintf(lines[6], sizeof lines[6], "row: %d", a.row);
    std::snprintf(lines[7], sizeof lines[7], "ID: %d", a.ID);
    const int left = static_cast<int>(a.posx) - static_cast<int>(CameraX);
    for (int k = 0; k < 8; ++k) {
        // The list grows upward: with y 200 and the camera at 0, posx is at 160 and ID at 90.
        const int top = static_cast<int>(a.y - 40 - 10 * k) - static_cast<int>(CameraY);
        pSystemFont->DrawText(lines[k], left, top, 0xFFFFFFFFu);
    }
}
