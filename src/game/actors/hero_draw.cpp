// The hero's drawing: the animation his state calls for, and his debug text.
#include "game/actors/hero.h"

#include "engine/core/timer.h"
#include "engine/renderer/renderer.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"
#include "platform/gfx/font.h"

#include <cstdio>

namespace {

// Chooses one animation from the hero's state flags, draws it around the screen centre, and adds
// the debug text on top. Draw walks a priority chain in which the first matching state wins, and
// passes the strip and its animation record to DrawAnim, which adds tint, scale and time. Drawing
// therefore also moves most animations on, and the teleport logic waits for frames reached this
// way. FreezeAnimations stops that time without hiding the hero.
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// Where the hero's sprite centre lands on the screen: his offset from the view's centre, in whole
// pixels.
double ScreenX() { return static_cast<int>(HeroViewOffsetX) + 400; }
// The cast cuts toward zero, so an offset of -12.7 becomes -12 and the sprite lands at 288.
double ScreenY() { return static_cast<int>(HeroViewOffsetY) + 300; }

double AdvanceTime() { return FreezeAnimations ? 0.0 : StepTime; }

}  // namespace

void Hero::DrawAnim(const FrameStrip& strip, AnimDesc& anim, bool loop, bool mirror, bool frozenTime, bool forward) {
    // The run and climb copies are moved on by the commands alone, so they stop when he stops.
    const double t = frozenTime ? 0.0 : AdvanceTime();
    // Alpha becomes the top byte over white: 128.9 is cut to 128 and gives 0x80FFFFFF. It has to
    // stay within 0 to 255, since 256 would be shifted out and leave 0.
    const uint32_t colour = (static_cast<uint32_t>(static_cast<int>(alpha)) << 24) | 0xFFFFFFu;
    const float scale[2] = {static_cast<float>(fade), static_cast<float>(fade)};
    sprite.DrawAnimFrame(strip, &anim, ScreenX(), ScreenY(), t, FreezeAnimations, loop, -1.0, mirror, forward, 1, colour,
                         nullptr, scale, nullptr, 0.0f, 0, nullptr);
}

// The order of the tests carries meaning: appearing and teleporting hide everything else, falling
// comes before the exit, and bar and ladder come before the plain ground poses.
void Hero::Draw() {
    const HeroDescriptor& c = HeroConfig;
    const bool digging = digLeft || digRight;
    if (appearing && appearDelay >= 0.0) {
        // Not shown yet.
    } else if (appearing) {
        DrawAnim(c.Appear.strip, anims[AppearAnim], false, false, false, true);
    } else if (InTeleport) {
        // Runs forward while the arrival is pending and backward afterwards. CheckTeleport moves
        // him at the last frame and clears InTeleport once the frame is back at 0, so both
        // directions are needed to complete a teleport.
        DrawAnim(c.Teleport.strip, teleportAnim, false, facingLeft, false, TeleportArrivalPending != 0);
    } else if (!OnGround) {
        // Both fall copies run together, so turning in the air keeps the frame.
        AnimDesc& shown = anims[facingLeft ? FallLeft : FallRight];
        AnimDesc& other = anims[facingLeft ? FallRight : FallLeft];
        DrawAnim(c.Fall.strip, shown, true, facingLeft, false, true);
        sprite.DrawAnimFrame(c.Fall.strip, &other, ScreenX(), ScreenY(), AdvanceTime(), 0, 1, -1.0, facingLeft, 1, 1,
                             kOpaqueWhite, nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
    } else if (exiting) {
        DrawAnim(c.Exit.strip, anims[ExitAnim], false, false, false, true);
    } else if (OnHBar) {
        // Digging is tested before movement here, on the ladder and on the ground, so a dig shows
        // even if a movement flag is set. It plays once and is mirrored by the side being dug, not
        // by facingLeft.
        if (digging) DrawAnim(c.Dig_HBar.strip, anims[DigHBar], false, digLeft, false, true);
        else if (movingLeft) DrawAnim(c.Scramble.strip, anims[ScrambleLeft], true, true, true, true);
        else if (movingRight) DrawAnim(c.Scramble.strip, anims[ScrambleRight], true, false, true, true);
        else DrawAnim(c.Stand_HBar.strip, anims[facingLeft ? StandHBarLeft : StandHBarRight], true, facingLeft, false, true);
    } else if (OnLadder) {
        if (digging) DrawAnim(c.Dig_Ladder.strip, anims[DigLadder], false, digLeft, false, true);
        else if (movingLeft) DrawAnim(c.ClimbSide.strip, anims[ClimbSideLeft], true, true, true, true);
        else if (movingRight) DrawAnim(c.ClimbSide.strip, anims[ClimbSideRight], true, false, true, true);
        else if (movingUp) DrawAnim(c.ClimbUp.strip, anims[ClimbUp], true, false, true, true);
        else if (movingDown) DrawAnim(c.ClimbDown.strip, anims[ClimbDown], true, false, true, true);
        else DrawAnim(c.Stand_Ladder.strip, anims[facingLeft ? StandLadderLeft : StandLadderRight], true, facingLeft, false,
                      true);
    } else if (digging) {
        DrawAnim(c.Dig_Ground.strip, anims[DigGround], false, digLeft, false, true);
    } else if (movingLeft) {
        DrawAnim(c.Run.strip, anims[RunLeft], true, true, true, true);
    } else if (movingRight) {
        DrawAnim(c.Run.strip, anims[RunRight], true, false, true, true);
    } else {
        DrawAnim(c.Stand_Ground.strip, anims[facingLeft ? StandGroundLeft : StandGroundRight], true, facingLeft, false,
                 true);
        // The trap's catch animation is laid over the standing pose, so it shows only when no
        // earlier branch applied. It plays once and uses neither alpha nor fade.
        if (caught)
            sprite.DrawAnimFrame(TrapConfig.Catch.strip, &anims[TrapCatch], ScreenX(), ScreenY(), AdvanceTime(),
                                 FreezeAnimations, 0, -1.0, 0, 1, 1, kOpaqueWhite, nullptr, nullptr, nullptr, 0.0f, 0,
                                 nullptr);
    }
    if (DebugOverlay) DrawDebugInfo();
}

void Hero::DrawDebugInfo() {
    // The text needs both the overlay and frozen animations, so it does not appear during normal
    // play.
    if (!pSystemFont || !FreezeAnimations) return;
    char lines[5][64];
    // Passing the buffer size cuts an overlong number at 63 characters instead of letting it run
    // into the next line.
    std::snprintf(lines[0], sizeof lines[0], "posx: %f", posx);
    std::snprintf(lines[1], sizeof lines[1], "posy_ground: %f", posy_ground);
    std::snprintf(lines[2], sizeof lines[2], "OnLadder: %d", OnLadder);
    std::snprintf(lines[3], sizeof lines[3], "OnHBar: %d", OnHBar);
    std::snprintf(lines[4], sizeof lines[4], "OnGround: %d", OnGround);
    pSystemFont->Begin();
    // The rows are 10 pixels apart, at y 15, 25, 35, 45 and 55. The loop count must match the
    // number of lines filled above.
    for (int i = 0; i < 5; ++i) pSystemFont->DrawText(lines[i], 240, 15 + 10 * i, 0xFFFF0000u);
    pSystemFont->End();
}
