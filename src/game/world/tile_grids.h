// The level's cell grids: 40 columns of 30 cells, stored column after column.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kGridColumns = 40;
inline constexpr int kGridRows = 30;
inline constexpr int kGridCells = kGridColumns * kGridRows;

using TileCode = uint16_t;
using TileGrid = std::array<TileCode, kGridCells>;
using IntGrid = std::array<int32_t, kGridCells>;

// The element of (column, row); callers check the bounds first.
constexpr int GridIndex(int column, int row) { return column * kGridRows + row; }

extern TileGrid LevelGrid;       // the live level
extern TileGrid StaticTileGrid;  // the level without hole states, for the monsters' routes
extern TileGrid MapTileGrid;     // the level as the map and the preview show it
extern TileGrid GemGrid;         // the gem layer
extern IntGrid HoleDepthGrid;
extern IntGrid CollideList;
extern IntGrid StoneCollideList;
