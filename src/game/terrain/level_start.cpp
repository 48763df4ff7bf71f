// The level (re)start: bounds and frame, bonus spots, free cells, ice glints, block variants.
#include "game/terrain/level.h"

void Level::Start() {}
void Level::ComputeBounds() {}
void Level::ComputeTileVariant(int, int) {}
void Level::SetCell(int, int, uint16_t) {}
void Level::ComputeAllTileVariants() {}
