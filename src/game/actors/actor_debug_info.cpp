// The debug text of a monster: its position, ground state, cell and number.
#include "game/actors/actor_debug_info.h"

#include "engine/renderer/renderer.h"
#include "game/world/game_globals.h"
#include "platform/gfx/font.h"

#include <cstdio>

// Formats eight values of an actor and draws them in white, moved from world to screen by the
// camera's whole pixels. Nothing appears without the system font or while FreezeAnimations is
// zero.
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
        // Each line sits 10 pixels above the one before: posx is 40 pixels above the actor's y, ID
        // 110.
        const int top = static_cast<int>(a.y - 40 - 10 * k) - static_cast<int>(CameraY);
        pSystemFont->DrawText(lines[k], left, top, 0xFFFFFFFFu);
    }
}
