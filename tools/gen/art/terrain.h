// Terrain drawing shared by the level art and its miniature in the level preview.
#pragma once

#include "art/worlds.h"

namespace art {

enum class BlockKind { Brick, Brick2, Concrete };

// One 40 by 40 block at the origin; bevelled and rounded only on the sides that touch no block,
// so neighbouring blocks join into one mass.
void DrawBlock(cairo_t* cr, const WorldStyle& w, BlockKind kind, Sides sides, int variantSeed);
void DrawLadder(cairo_t* cr, const WorldStyle& w);  // 40 by 40 cell
void DrawBar(cairo_t* cr, const WorldStyle& w);     // 40 by 40 cell, rod 6 px below the top

}  // namespace art
