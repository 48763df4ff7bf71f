// The level's cell grids (40 columns of 30 cells, stored column after column), the tile codes
// they hold and the bounds-checked reads and writes every object uses.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kGridColumns = 40;
inline constexpr int kGridRows = 30;
inline constexpr int kGridCells = kGridColumns * kGridRows;
inline constexpr int kCellSize = 40;
inline constexpr int kLevelWidth = kGridColumns * kCellSize;   // 1600
inline constexpr int kLevelHeight = kGridRows * kCellSize;     // 1200

using TileCode = uint16_t;
using TileGrid = std::array<TileCode, kGridCells>;
using IntGrid = std::array<int32_t, kGridCells>;

// The cell codes of the tile layer and the ones play adds.
namespace tile {
inline constexpr TileCode Empty = 0;
inline constexpr TileCode Brick = 1;
inline constexpr TileCode Brick2 = 2;
inline constexpr TileCode Concrete = 3;
inline constexpr TileCode Ice = 4;
inline constexpr TileCode FakeBlock = 5;  // looks like a block, is not solid
inline constexpr TileCode Ladder = 6;
inline constexpr TileCode HiddenLadder = 7;
inline constexpr TileCode Bar = 8;
inline constexpr TileCode Exit = 9;     // opens when no gem is left
inline constexpr TileCode KeyExit = 10;  // opens when the key sets its trigger
inline constexpr TileCode HeroStart = 11;
inline constexpr TileCode TeleportInFirst = 12;
inline constexpr TileCode TeleportInLast = 26;
inline constexpr TileCode TeleportOutFirst = 27;  // entrance code + 15
inline constexpr TileCode TeleportOutLast = 41;
inline constexpr TileCode HoleOpen = 101;     // being dug or standing open
inline constexpr TileCode HoleClosing = 102;  // refilling
inline constexpr TileCode StonemanFirst = 142;  // 142, 143 type 2; 144, 145 type 3
inline constexpr TileCode StonemanLast = 145;
inline constexpr TileCode MonsterFirst = 146;  // climbing monster of group code - 146
inline constexpr TileCode MonsterLast = 155;
inline constexpr TileCode RespawnFirst = 156;  // respawn point of group code - 156
inline constexpr TileCode RespawnLast = 165;
inline constexpr TileCode KeyItem = 268;
inline constexpr TileCode TrapItem = 269;
inline constexpr TileCode BombItem = 271;
inline constexpr TileCode FakeHeroItem = 272;
inline constexpr TileCode GemFirst = 373;  // gems 1 to 6, gem layer only
inline constexpr TileCode GemLast = 378;
inline constexpr TileCode BonusSpot = 483;
inline constexpr TileCode LadderGrowing = 10007;  // an escape ladder rising: not solid, not a ladder
}  // namespace tile

// The value CollideList and StoneCollideList hold where a monster stands (not a tile code).
inline constexpr int32_t kMonsterMark = 103;

// The element of (column, row); callers check the bounds first.
constexpr int GridIndex(int column, int row) { return column * kGridRows + row; }
constexpr bool InGrid(int column, int row) {
    return column >= 0 && column < kGridColumns && row >= 0 && row < kGridRows;
}

// Reads outside the grid give brick for a tile grid and 0 for an integer grid; writes outside are
// dropped.
inline TileCode ReadTile(const TileGrid& grid, int column, int row) {
    return InGrid(column, row) ? grid[GridIndex(column, row)] : tile::Brick;
}
inline int32_t ReadCell(const IntGrid& grid, int column, int row) {
    return InGrid(column, row) ? grid[GridIndex(column, row)] : 0;
}
inline void WriteTile(TileGrid& grid, int column, int row, TileCode code) {
    if (InGrid(column, row)) grid[GridIndex(column, row)] = code;
}
inline void WriteCell(IntGrid& grid, int column, int row, int32_t value) {
    if (InGrid(column, row)) grid[GridIndex(column, row)] = value;
}

extern TileGrid LevelGrid;       // the live level
extern TileGrid StaticTileGrid;  // the level without hole states, for the monsters' routes
extern TileGrid MapTileGrid;     // the level as the map and the preview show it
extern TileGrid GemGrid;         // the gem layer
extern IntGrid HoleDepthGrid;    // trunc(depth) of the hole in a cell, 0 to 40
extern IntGrid CollideList;      // kMonsterMark where a climbing monster stands
extern IntGrid StoneCollideList;  // kMonsterMark where a stone monster stands
extern TileGrid HeroMarkerGrid;  // 11 at the hero's cell, for the level map
extern TileGrid GemMarkerGrid;   // every lying or carried gem's code at its cell, for the level map
