// The two grid rules the terrain code shares: reading a cell (brick outside the grid) and drawing
// a random integer on a step.
#pragma once

#include "game/world/tile_grids.h"
#include "platform/os/random.h"

namespace terrain {

inline constexpr uint16_t kBrick = 1;
inline constexpr uint16_t kConcrete = 3;
inline constexpr uint16_t kIce = 4;
inline constexpr uint16_t kLadder = 6;
inline constexpr uint16_t kBar = 8;
inline constexpr uint16_t kBonusSpot = 483;

// The LevelGrid code of a cell; brick outside the grid.
inline uint16_t Tile(int col, int row) {
    if (col < 0 || col >= kGridColumns || row < 0 || row >= kGridRows) return kBrick;
    return LevelGrid[size_t(GridIndex(col, row))];
}

// min + step * (rand() mod ((max - min) / step + 1)); a step or range that leaves nothing to
// choose from gives min, without dividing by zero.
inline int RandomStep(int min, int max, int step) {
    if (step <= 0 || max < min) return min;
    const int choices = (max - min) / step + 1;
    return min + step * (platform::Rand() % choices);
}

}  // namespace terrain
