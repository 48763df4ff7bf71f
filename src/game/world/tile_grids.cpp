// Storage of the level grids.
#include "game/world/tile_grids.h"

// Defines the nine level grids, zero-filled: tile cells start out as tile::Empty.
TileGrid LevelGrid{};
TileGrid StaticTileGrid{};
TileGrid MapTileGrid{};
TileGrid GemGrid{};
IntGrid HoleDepthGrid{};
IntGrid CollideList{};
IntGrid StoneCollideList{};
TileGrid HeroMarkerGrid{};
TileGrid GemMarkerGrid{};
