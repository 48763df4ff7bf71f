// The hero's reset, placing and per-step update.
#include "game/actors/hero.h"

#include "engine/core/timer.h"
#include "engine/sound/sound.h"
#include "game/actors/hero_controls.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"

#include <algorithm>

namespace {

// Prepares the hero for a level and runs his step in a fixed order: appearing, teleport, mouse and
// input, exit, trap, digging, then physics. The hold flag ties the stages together: appearing,
// exiting, being caught and digging set it, and ReadInput gives no commands while it is set. Since
// input is read before the later stages, a hold they set blocks commands from the next step on.
void PlayCentred(Sound* sound) {
    if (sound) sound->Play(false, 0, 10, true);
}

}  // namespace

int Hero::Reset(int column, int row) {
    const HeroDescriptor& c = HeroConfig;
    // The order must match enum Anim. A missing entry would leave a null pointer that the loop
    // below dereferences. Left and right share a source but get separate copies, so each keeps its
    // own frame.
    const AnimDesc* sources[kAnimCount] = {
        &c.Run.anim,        &c.Run.anim,          &c.Stand_Ground.anim, &c.Stand_Ground.anim, &c.Stand_Ladder.anim,
        &c.Stand_Ladder.anim, &c.Stand_HBar.anim, &c.Stand_HBar.anim,   &c.Fall.anim,         &c.Fall.anim,
        &c.ClimbSide.anim,  &c.ClimbSide.anim,    &c.ClimbUp.anim,      &c.ClimbDown.anim,    &c.Scramble.anim,
        &c.Scramble.anim,   &c.Dig_Ground.anim,   &c.Dig_Ladder.anim,   &c.Dig_HBar.anim,     &c.Exit.anim,
        &c.Appear.anim,     &TrapConfig.Catch.anim};
    for (int i = 0; i < kAnimCount; ++i) anims[i] = *sources[i];
    teleportAnim = c.Teleport.anim;
    // Must be set before SetPosition, which derives y and ceilingY from it.
    height = c.Height;
    TakeActorSpeeds(c);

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
    // A Restart pressed while the last hero was still dying must not kill this one as well.
    RestartRequest = 0;
    // Centre of the cell, feet on its bottom edge: column 3, row 5 gives x 140 and feet 240.
    SetPosition(column * 40 + 20, row * 40 + 40);
    return 0;
}

// Does more than move him: it also clears HeroDead, HeroExiting and FakeHeroTargeted, stops all
// motion and takes him to be on the ground without looking at the tiles.
void Hero::SetPosition(double x, double groundY) {
    posx = prevX = x;
    y = prevY = groundY - height;
    posy_ground = groundY;
    ChaseTarget.x = posx;
    ChaseTarget.y = y;
    boxWidth = HeroConfig.CollideRect_Width;
    boxHeight = HeroConfig.CollideRect_Height;
    UpdateCollisionBox();
    vx = 0.0;
    vy = vy_startfall;
    floorY = static_cast<int>(groundY);
    ceilingY = static_cast<int>(groundY - height);
    SetCellFromFeet();
    ChaseTarget.column = column;
    ChaseTarget.row = row;
    HeroDead = 0;
    HeroExiting = 0;
    FakeHeroTargeted = 0;
    OnGround = 1;
    hitCeiling = OnLadder = OnHBar = 0;
    movingRight = movingLeft = facingLeft = movingUp = movingDown = 0;
}

// The half width is an integer, so a width of 25 gives a box 24 wide. The bottom stays 2 pixels
// above the feet: feet at 240 give 238.
void Hero::UpdateCollisionBox() {
    const int half = boxWidth / 2;
    boxLeft = static_cast<int>(posx - half);
    boxTop = static_cast<int>(posy_ground - boxHeight);
    boxRight = static_cast<int>(posx + half);
    boxBottom = static_cast<int>(posy_ground - 2);
}

void Hero::SetCellFromFeet() {
    column = ColumnOf(posx);
    row = FeetRowOf(posy_ground);
}

void Hero::Update() {
    if (StepTime == 0.0) return;
    // Speed does not carry over; without a new command in this step he stops.
    vx = 0.0;
    if (finished) {
        // From 1.0 the fade reaches 0 after 20 time units, and nothing else of him is updated
        // meanwhile.
        fade = std::max(fade - 0.05 * StepTime, 0.0);
        return;
    }
    column = ColumnOf(posx);
    // The teleport check works with the body's row; SetCellFromFeet switches to the feet's row
    // before input and the exit test.
    row = BodyRowOf(posy_ground);

    const AnimDesc& appear = anims[AppearAnim];
    if (appear.Frame == appear.NumFrames) {
        // The appear animation stays on its last frame, so hold is released only at the moment
        // appearing ends. Otherwise it would be wiped in every later step.
        if (appearing) hold = 0;
        appearing = 0;
    }
    if (appearing) {
        appearDelay -= StepTime;
        if (appearDelay < 0.0) appearDelay = -1.0;
        if (!appearSoundPlayed) {
            PlayCentred(sounds::hero_appear);
            appearSoundPlayed = 1;
        }
        hold = 1;
    }

    CheckTeleport();
    SetCellFromFeet();
    // Read even while he is held or teleporting, so the cursor keeps moving; only the commands are
    // gated.
    ReadMouse();
    if (!InTeleport && OnGround) ReadInput();

    if (GemsLeft == 0 && GetTile(column, row) == tile::Exit && OnGround) {
        // Tested before exiting is set, so the sound plays once.
        if (!exiting) PlayCentred(sounds::hero_exit);
        hold = 1;
        AlignX(posx, 5.0);
        exiting = 1;
    }
    if (caught) {
        trapTimer = std::max(trapTimer - StepTime, 0.0);
        hold = 1;
    }
    if (!exiting) {
        for (uint8_t* dig : {&digLeft, &digRight}) {
            if (!*dig) continue;
            hold = 1;
            AlignX(posx, 7.0);
            AlignY(posy_ground, 7.0);
            for (int a : {DigGround, DigLadder, DigHBar}) {
                if (anims[a].Frame == anims[a].NumFrames) {
                    *dig = 0;
                    hold = 0;
                    MouseWalkActive = 0;
                }
            }
        }
    }
    // A walk is dropped while he is held, but ReadMouse starts it again if the left button is
    // still down.
    if (hold) MouseWalkActive = 0;
    // Without this rewind, the finished frame would end the next dig at once.
    if (!digLeft && !digRight) {
        anims[DigGround].Frame = 0.0;
        anims[DigLadder].Frame = 0.0;
        anims[DigHBar].Frame = 0.0;
    }
    if (!InTeleport && !appearing) UpdatePhysics();
    UpdateCollisionBox();
}

// The first match wins, so the order ranks the states: moving left along a bar gives running_left,
// not hanging.
const char* Hero::StateName() const {
    if (finished) return "dead";
    if (appearing) return "appearing";
    if (InTeleport) return "teleporting";
    if (exiting) return "exiting";
    if (caught) return "caught";
    if (digLeft) return "digging_left";
    if (digRight) return "digging_right";
    if (!OnGround) return "falling";
    if (movingLeft) return "running_left";
    if (movingRight) return "running_right";
    if (movingUp) return "climbing_up";
    if (movingDown) return "climbing_down";
    if (OnHBar) return "hanging";
    if (OnLadder) return "on_ladder";
    return "standing";
}
