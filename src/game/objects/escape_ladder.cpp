// The escape ladder piece: it swells past its width, settles and turns its cell into a ladder.
#include "game/objects/escape_ladder.h"

#include "engine/core/timer.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"

// Animates a ladder piece in one cell and writes that cell as a ladder when it settles. Update
// drives fade up to 1.3, sets appearing, then brings fade back to 1; Draw takes the width from
// fade and the opacity from alpha. A settled piece writes its tiles again on each step.
EscapeLadder::EscapeLadder(int c, int r) {
    column = c;
    row = r;
    posx = c * 40 + 20;
    y = r * 40 + 20;
    fade = 0.0;
    appearing = 0;
}

void EscapeLadder::Update() {
    if (StepTime == 0.0) return;
    if (!appearing) {
        fade += 0.06 * StepTime;
        if (fade > 1.3) {
            fade = 1.3;
            appearing = 1;
        }
    }
    // This is a second test and not an else, so shrinking begins in the same step that reaches the
    // peak.
    if (appearing) {
        fade -= 0.04 * StepTime;
        if (fade < 1.0) {
            fade = 1.0;
            WriteTile(LevelGrid, column, row, tile::Ladder);
            WriteTile(StaticTileGrid, column, row, tile::Ladder);
        }
    }
    alpha = static_cast<int>(fade * 255);
    // At the peak 1.3 * 255 gives 331, which would not fit the eight alpha bits that Draw shifts
    // into place.
    if (alpha > 255) alpha = 255;
}

void EscapeLadder::Draw() {
    if (!FreezeAnimations) return;
    const uint32_t colour = (static_cast<uint32_t>(alpha) << 24) | 0xFFFFFFu;
    const float scale[2] = {static_cast<float>(fade), 1.0f};
    const double x = posx - static_cast<int>(CameraX);
    const double screenY = y - static_cast<int>(CameraY);
    auto draw = [&](const TextureRecord& record, double atY) {
        sprite.DrawSprite(record, x, atY, 0, 1, colour, nullptr, nullptr, scale, nullptr, 0.0f, 0, nullptr);
    };
    auto ladderLike = [](int code) { return code == tile::Ladder || code == tile::LadderGrowing; };
    draw(EscapeLadderTextures.Body, screenY);
    // An end cap is drawn only where the neighbouring cell does not continue the ladder.
    if (!ladderLike(GetTile(column, row - 1))) draw(EscapeLadderTextures.Cap, screenY - 20);
    if (!ladderLike(GetTile(column, row + 1))) draw(EscapeLadderTextures.Cap, screenY + 18);
}
