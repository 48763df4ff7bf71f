// The exits: a code-9 exit shows and opens once no gem is left; a code-10 exit opens when the key
// has set its trigger and then counts as a code-9 cell.
#include "game/objects/exit.h"

#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "game/objects/object_drawing.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"

Exit::Exit(double x, double y0, int code) {
    posx = x;
    y = y0;
    kindCode = code;
    column = ColumnOf(x);
    row = static_cast<int>(y0 * 0.025);
    appearAnim = ExitConfig.Appear.anim;
    standAnim = ExitConfig.Stand.anim;
    standAnim.Frame = RandomStartFrame(standAnim);
    closedAnim = ExitConfig.Closed.anim;
    closedAnim.Frame = RandomStartFrame(closedAnim);
    openAnim = ExitConfig.Open.anim;
    glowAnim = ExitConfig.Glow.anim;
}

void Exit::Update() {
    if (StepTime == 0.0) return;
    if (kindCode == tile::Exit) {
        if (GemsLeft == 0 && revealState == 0) revealState = 1;
        const TileCode code = GemsLeft <= 0 ? tile::Exit : tile::Empty;
        WriteTile(LevelGrid, column, row, code);
        WriteTile(StaticTileGrid, column, row, code);
        WriteTile(MapTileGrid, column, row, code);
        if (GemsLeft == 0 && appearAnim.Frame > appearAnim.NumFrames * 2.0 / 3.0) {
            glowSize += 0.02 * StepTime;
            if (glowSize > 2.0) glowSize = 2.0;
        }
        if (AnimEnded(appearAnim)) appearing = 1;
    } else if (kindCode == tile::KeyExit) {
        // Only a triggered exit opens: an open animation of a single frame has "ended" from the
        // start, and must not let the hero out without the key.
        if (trigger && AnimEnded(openAnim)) {
            appearing = 1;
            WriteTile(LevelGrid, column, row, tile::Exit);
            glowSize += 0.15 * StepTime;
            if (glowSize > 2.0) glowSize = 2.0;
        }
    }
}

void Exit::Draw() {
    const double drawY = y - ExitConfig.Height.ForWorld(WorldIndex);
    const float glowScale[2] = {static_cast<float>(glowSize), static_cast<float>(glowSize)};
    auto drawGlow = [&] {
        BeginGlowBlend();
        DrawObjectAnim(*this, ExitConfig.Glow.strip, &glowAnim, posx, drawY, true, glowScale, 0.0f, 1);
        EndGlowBlend();
    };
    if (kindCode == tile::Exit) {
        if (GemsLeft != 0) return;
        if (!appearing)
            DrawObjectAnim(*this, ExitConfig.Appear.strip, &appearAnim, posx, drawY, false);
        else
            DrawObjectAnim(*this, ExitConfig.Stand.strip, &standAnim, posx, drawY, true);
        if (appearAnim.Frame > appearAnim.NumFrames / 2) drawGlow();
    } else if (kindCode == tile::KeyExit) {
        if (!trigger) {
            DrawObjectAnim(*this, ExitConfig.Closed.strip, &closedAnim, posx, drawY, true);
        } else if (!appearing) {
            DrawObjectAnim(*this, ExitConfig.Open.strip, &openAnim, posx, drawY, false);
        } else {
            DrawObjectAnim(*this, ExitConfig.Stand.strip, &standAnim, posx, drawY, true);
            drawGlow();
        }
    }
}
