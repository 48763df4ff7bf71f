// The terrain level: construction, loading of the world's terrain art, release.
#include "game/terrain/level.h"

#include "engine/core/handover.h"

Level TerrainLevel;

Level::Level() {
    NextLevelRequested = 0;
    AtLastLevel = 0;
    DebugOverlay = 0;
}

Level::~Level() { ReleaseTextures(); }

int Level::Init() {
    Start();
    return 0;
}

void Level::ReleaseTextures() { group.Release(); }

int Level::VariantAt(int col, int row) const {
    if (col < 0 || col >= kGridColumns || row < 0 || row >= kGridRows) return 0;
    return TileVariant[size_t(GridIndex(col, row))];
}
