// The climbing monster's gems: taking one up while running over it, letting it go again.
#include "game/actors/climbing_monster.h"

#include "game/world/game_globals.h"
#include "game/world/tile_grids.h"
#include "platform/os/random.h"

namespace {

bool IsGemCode(int code) { return code >= tile::GemFirst && code <= tile::GemLast; }

// No gem lies outside the level.
int GemAt(int column, int row) { return InGrid(column, row) ? GemGrid[GridIndex(column, row)] : 0; }

}  // namespace

void Monster::TryPickUpGem() {
    if (column == lastColumn && row == lastRow) return;
    // Only a monster running along the ground picks a gem up.
    if (IsGemCode(GemAt(column, row)) && !carrying && (direction == 0 || direction == 1) && OnGround) carrying = 1;
}

void Monster::TryDropGem() {
    if (column == lastColumn && row == lastRow) return;
    if (!InGrid(column, row) || carriedGem == 0) return;
    const int here = GetTile(column, row);
    const int below = GetTile(column, row + 1);
    bool drop = false;
    if (below == tile::HoleOpen || below == tile::HoleClosing) {
        // Over a dug hole the gem is always let go, unless a monster sits in the hole.
        drop = GemAt(column, row) == 0 && carrying && (here == tile::Empty || here == tile::HiddenLadder) &&
               GetCellState(column, row + 1) != kMonsterMark;
    } else {
        // The chance is drawn last, only when everything else allows the drop.
        drop = here == tile::Empty && GemAt(column, row) == 0 && carrying && IsSolidTile(below, 1) &&
               platform::Rand() % 7 == 0;
    }
    if (!drop) return;
    WriteTile(GemGrid, column, row, static_cast<TileCode>(carriedGem));
    carrying = 0;
}

