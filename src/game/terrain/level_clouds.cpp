// The sky's three cloud layers: spawning and drifting.
#include "game/terrain/level.h"

void Level::Update() {}
void Level::SpawnClouds() {}
void Level::MoveClouds() {}
