// Small level maps for the monster tests, drawn as text: one string per row, one character per cell.
#pragma once

#include "game/world/tile_grids.h"

#include <string>
#include <vector>

namespace monstertest {

// '.' empty, '#' brick, '=' concrete, 'I' ice, 'B' block look-alike, 'H' ladder, '^' hidden
// escape ladder, '-' bar,
// 'E' open exit (9); the cells the map leaves out are concrete. Fills the live and the static grid
// and clears the gem, hole and collision grids.
inline void LoadMap(const std::vector<std::string>& rows) {
    LevelGrid.fill(3);
    GemGrid.fill(0);
    HoleDepthGrid.fill(0);
    CollideList.fill(0);
    StoneCollideList.fill(0);
    for (int r = 0; r < int(rows.size()) && r < kGridRows; ++r) {
        for (int c = 0; c < int(rows[size_t(r)].size()) && c < kGridColumns; ++c) {
            TileCode code = 3;
            switch (rows[size_t(r)][size_t(c)]) {
                case '.': code = 0; break;
                case '#': code = 1; break;
                case '=': code = 3; break;
                case 'I': code = 4; break;
                case 'B': code = 5; break;
                case 'H': code = 6; break;
                case '^': code = 7; break;
                case '-': code = 8; break;
                case 'E': code = 9; break;
                default: code = 3; break;
            }
            LevelGrid[size_t(GridIndex(c, r))] = code;
        }
    }
    StaticTileGrid = LevelGrid;
    MapTileGrid = LevelGrid;
}

}  // namespace monstertest
