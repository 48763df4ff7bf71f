// Level grids drawn as text for the terrain tests: one character per cell, rows top to bottom.
#pragma once

#include "game/world/tile_grids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace terrain_test {

// '#' brick, '%' brick 2, 'C' concrete, 'I' ice, 'F' the look-alike block, 'H' ladder, '-' bar,
// 'B' bonus spot, 'E' an exit (any other non-empty code), '.' empty.
inline uint16_t CodeOf(char c) {
    switch (c) {
        case '#': return 1;
        case '%': return 2;
        case 'C': return 3;
        case 'I': return 4;
        case 'F': return 5;
        case 'H': return 6;
        case '-': return 8;
        case 'E': return 9;
        case 'B': return 483;
        default: return 0;
    }
}

// Clears the four grids and writes `rows` with its top-left at (col, row) into the live, static
// and map grids alike, as the level build leaves them.
inline void SetGrid(const std::vector<std::string>& rows, int col = 0, int row = 0) {
    LevelGrid.fill(0);
    StaticTileGrid.fill(0);
    MapTileGrid.fill(0);
    GemGrid.fill(0);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const int cc = col + int(c), rr = row + int(r);
            ASSERT_TRUE(cc < kGridColumns && rr < kGridRows);
            const size_t i = size_t(GridIndex(cc, rr));
            LevelGrid[i] = StaticTileGrid[i] = MapTileGrid[i] = CodeOf(rows[r][c]);
        }
}

inline uint16_t At(const TileGrid& grid, int col, int row) { return grid[size_t(GridIndex(col, row))]; }

}  // namespace terrain_test
