// The level-wide values the terrain sets at every level (re)start: the used area, the bonus spots,
// the free cells, the play time and the gems counter's size.
#pragma once

#include <cstdint>
#include <vector>

// The used area of the level, bounds included.
struct LevelArea {
    int32_t minColumn = 0;
    int32_t maxColumn = 0;
    int32_t minRow = 0;
    int32_t maxRow = 0;
};

struct CellPos {
    int32_t column = 0;
    int32_t row = 0;
    bool operator==(const CellPos&) const = default;
};

extern LevelArea LevelBounds;
extern std::vector<CellPos> BonusSpots;  // the cells that held code 483, in scan order
extern std::vector<CellPos> FreeCells;   // empty cells inside the bounds below row 1, in scan order
extern double GameTime;                  // play time of the level in time units
extern double GemsCounterScale;          // size factor of the status bar's gems counter
