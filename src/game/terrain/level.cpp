// The terrain level (not yet built).
#include "game/terrain/level.h"

#include "engine/core/handover.h"

Level TerrainLevel;

Level::Level() {
    NextLevelRequested = 0;
    AtLastLevel = 0;
}

Level::~Level() { ReleaseTextures(); }

int Level::Init() {
    Start();
    return 0;
}

void Level::Start() {}
void Level::Update() {}
void Level::Draw(int) {}
void Level::ReleaseTextures() {}
