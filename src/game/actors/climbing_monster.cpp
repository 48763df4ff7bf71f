// The climbing monster's making, placing and per-step update: holding, holes, climbing out, gems.
#include "game/actors/climbing_monster.h"

#include "engine/core/timer.h"
#include "engine/drawable/drawable.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"

#include <algorithm>

// Builds a monster from the shared descriptors, places it in a cell and advances it step by step.
// Update settles first whether it is held or has dropped into a hole, then runs teleport, hole,
// planning and vertical motion in that order, and ends with gems and the collision box. The fields
// column and row are working state, derived again between stages because some need the row of the
// feet and others that of the body. The planned direction outlives a step and also decides the
// side on which the monster leaves a hole.
Monster::Monster(int column, int row, int groupIndex) {
    actorType = 1;
    group = groupIndex;
    const MonsterDescriptor& c = MonsterConfig;
    // The order must match the Anim enum. Left and right entries copy the same source, so each
    // side keeps its own frame.
    const AnimDesc* sources[kAnimCount] = {
        &c.Appear.anim,    &c.Appear2.anim,      &c.Run.anim,          &c.Run.anim,          &c.Stand_Ground.anim,
        &c.Stand_Ground.anim, &c.Stand_Ladder.anim, &c.Stand_Ladder.anim, &c.Stand_HBar.anim, &c.Stand_HBar.anim,
        &c.Fall.anim,      &c.Fall.anim,         &c.ClimbSide.anim,    &c.ClimbSide.anim,    &c.ClimbUp.anim,
        &c.ClimbDown.anim, &c.Scramble.anim,     &c.Scramble.anim,     &c.Jump.anim,         &c.Jump.anim,
        &TrapConfig.Catch.anim, &c.Trapped.anim};
    for (int i = 0; i < kAnimCount; ++i) anims[size_t(i)] = *sources[i];
    // Left copy first, then the right one.
    anims[RunLeft].Frame = RandomStartFrame(anims[RunLeft]);
    anims[RunRight].Frame = RandomStartFrame(anims[RunRight]);
    teleportAnim = c.Teleport.anim;
    // Needed before SetPosition, which derives y from it.
    height = c.Height;
    TakeActorSpeeds(c);
    fade = 1.0;
    allowLeft = allowRight = allowUp = allowDown = 1;
    appearing = 1;
    // No plan yet: nothing may read a direction the monster never chose.
    direction = -1;
    ID = ++MonsterCounter;
    // Middle of the cell's floor: column 3, row 5 gives x 140 and ground 240.
    SetPosition(column * 40 + 20, row * 40 + 40);
}

void Monster::SetPosition(double x, double groundY) {
    // The previous place and the last cell are set to the new ones too, so no movement is left
    // over from the old spot.
    posx = prevX = x;
    y = prevY = groundY - height;
    posy_ground = groundY;
    boxWidth = MonsterConfig.CollideRect_Width;
    boxHeight = MonsterConfig.CollideRect_Height;
    PlaceBoxOnFeet(x, groundY);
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

bool Monster::CentredInCell() const {
    // The column helper measures the row as well, since cells are 40 pixels both ways.
    return DistanceToColumnCentre(column, posx, 0) < 5 && DistanceToColumnCentre(row, y, 0) < 5;
}

void Monster::Update() {
    column = ColumnOf(posx);
    row = FeetRowOf(posy_ground);
    // Draw plays this animation, so appearing ends on the first Update after its last frame was
    // reached.
    if (anims[AppearAnim].Frame == anims[AppearAnim].NumFrames) appearing = 0;

    if (column == ChaseTarget.column && row == ChaseTarget.row) {
        // A decoy holds the monster once it has reached the decoy's cell.
        if (FakeHeroTargeted && CentredInCell()) hold = 1;
    } else {
        hold = 0;
    }
    // Comes after the release above, so these cases win over it.
    if (HeroDead || HeroExiting || caught || HeroWaiting) hold = 1;

    const int here = GetTile(column, row);
    // Testing trapped makes the score and the timer start once per fall.
    if ((here == tile::HoleOpen || here == tile::HoleClosing) && !OnGround && !trapped) {
        trapped = 1;
        holeTimer = kHoleTime;
        climbingOut = 0;
        climbOutX = climbOutY = 0.0;
        Score += 5;
    }

    // Standing centred on another monster: no sideways move off its head.
    if (CentredInCell() && GetCellState(column, row + 1) == kMonsterMark) {
        const int below = GetTile(column, row + 1);
        // A monster sunk in a hole does not block: others may walk on over its head.
        if (below != tile::HoleOpen && below != tile::HoleClosing && below != 6 && below != 8 && !OnLadder && !OnHBar)
            allowLeft = allowRight = 0;
    }

    if (StepTime != 0.0) {
        vx = 0.0;
        if (finished) {
            // From full size to nothing takes 20 time units.
            fade = std::max(fade - 0.05 * StepTime, 0.0);
        } else {
            column = ColumnOf(posx);
            row = BodyRowOf(posy_ground);
            CheckTeleport();
            column = ColumnOf(posx);
            row = FeetRowOf(posy_ground);
            // Runs before Think, so it uses the direction of an earlier plan. A finished climb
            // sets OnGround, and Think can then run in this same step.
            UpdateInHole();
            if (!appearing && !InTeleport) {
                if (OnGround) Think();
                // Gravity stays out of the jump, which moves by its own offsets.
                if (!climbingOut) UpdateVertical();
            }
            if (finished) fade = std::max(fade - 0.05 * StepTime, 0.0);
        }
    }

    // Blocks last for one pass; whatever forbids a move must say so again before the next one.
    allowLeft = allowRight = allowUp = allowDown = 1;
    column = ColumnOf(posx);
    row = BodyRowOf(posy_ground);
    if (!caught) {
        // One or the other per pass, so a gem just picked up cannot be dropped at once.
        if (carrying) TryDropGem();
        else TryPickUpGem();
    }
    UpdateCollisionBox();
    // Stored last, so the gem handling above still sees the previous cell.
    lastColumn = column;
    lastRow = row;
}

void Monster::UpdateInHole() {
    if (!trapped) return;
    const bool underTarget = column == ChaseTarget.column && row == ChaseTarget.row + 1;
    if (!climbingOut) {
        // The hole keeps its prisoner while the target stands right on top of it.
        if (!underTarget) holeTimer -= StepTime;
        if (holeTimer <= 0.0) {
            // Held at zero, so a blocked monster tries again on each step.
            holeTimer = 0.0;
            const int above = GetTile(column, row - 1);
            // The way out needs its own hole still open, a free cell above, a sideways plan, and
            // no monster in either upper neighbour, whichever side is chosen.
            const bool free = GetCellState(column, row - 1) != kMonsterMark && GetTile(column, row) == tile::HoleOpen &&
                              !IsSolidTile(above, 0) && above != tile::HoleClosing && above != tile::HoleOpen && !underTarget &&
                              (direction == 1 || direction == 0) && GetCellState(column + 1, row - 1) != kMonsterMark &&
                              GetCellState(column - 1, row - 1) != kMonsterMark;
            if (free) {
                climbingOut = 1;
                // Both copies restart, because the tests below accept either one.
                anims[JumpLeft].Frame = anims[JumpRight].Frame = 0.0;
                facingLeft = movingLeft = direction == 0;
                movingRight = direction == 1;
            }
        }
    }
    if (!climbingOut) return;

    // The jump out runs along a fixed angle, in single precision like the sine tables.
    const int angle = direction == 1 ? 145 : 215;
    const double frameLimit = MonsterConfig.jump_frame;
    const bool jumping = anims[JumpLeft].Frame > frameLimit || anims[JumpRight].Frame > frameLimit;
    // No movement until the animation has passed jump_frame.
    const float v = jumping ? static_cast<float>(MonsterConfig.jump_speed) : 0.0f;
    const float t = static_cast<float>(StepTime);
    float offsetY = static_cast<float>(climbOutY) + CosTable[angle] * v * t;
    // The rise stops at one cell. The exact value also makes the equality test below reliable.
    if (offsetY <= -40.0f) offsetY = -40.0f;
    climbOutY = offsetY;
    const bool jumpEnded = anims[JumpLeft].Frame == anims[JumpLeft].NumFrames ||
                           anims[JumpRight].Frame == anims[JumpRight].NumFrames;
    if (climbOutY == -40.0 && jumpEnded) {
        hold = trapped = climbingOut = 0;
        // Both sides land at the hole's centre plus the offset, on the upper row's floor: column 3
        // with offset 28 gives 168, with -28 it gives 112.
        if (direction == 1) SetPosition((climbOutX - 20.0) + (column + 1) * 40, row * 40);
        else SetPosition(column * 40 + climbOutX + 20.0, row * 40);
    } else if (climbOutY > -40.0) {
        climbOutX = static_cast<float>(climbOutX) + SinTable[angle] * v * t;
    }
}

void Monster::UpdateCollisionBox() {
    if (!climbingOut) {
        PlaceBoxOnFeet(posx, posy_ground);
        return;
    }
    // Part-way through the jump the box is already where the monster will land.
    const bool moved = anims[JumpLeft].Frame >= anims[JumpLeft].NumFrames / 3 ||
                       anims[JumpRight].Frame >= anims[JumpRight].NumFrames / 3;
    // Until then the box stays where it was.
    if (!moved) return;
    const double side = direction == 0 ? -40.0 : 40.0;
    PlaceBoxOnFeet(posx + side, posy_ground - 40.0);
}

void Monster::Think() {
    // Cleared even when held, so a held monster stands still.
    movingRight = movingLeft = movingUp = movingDown = 0;
    if (!hold) {
        // A trapped monster plans from the cell above its hole.
        if (trapped) {
            // Row, y and ground move together because CentredInCell compares them; the shift is
            // undone after planning.
            row -= 1;
            y -= 40.0;
            posy_ground -= 40.0;
        }
        // No new plan during the jump: its angle and landing side depend on the direction.
        if (!climbingOut) {
            replanTimer -= StepTime;
            const bool centred = CentredInCell();
            column = ColumnOf(posx);
            row = BodyRowOf(posy_ground);
            if (centred || replanTimer <= 0.0) {
                replanTimer = kReplanTime;
                RouteQuery query;
                query.column = column;
                query.row = row;
                query.x = posx;
                query.targetColumn = ChaseTarget.column;
                query.targetRow = ChaseTarget.row;
                query.targetX = ChaseTarget.x;
                direction = planner.Plan(query);
            }
        }
        if (trapped) {
            row += 1;
            y += 40.0;
            posy_ground += 40.0;
        }
        column = ColumnOf(posx);
        row = FeetRowOf(posy_ground);
        // A direction outside 0 to 3, such as the initial -1, starts no move.
        const bool allowed = (direction == 0 && allowLeft) || (direction == 1 && allowRight) ||
                             (direction == 2 && allowUp) || (direction == 3 && allowDown);
        if (!trapped && allowed) StartMove(direction);
    }
    column = ColumnOf(posx);
    row = FeetRowOf(posy_ground);
}
