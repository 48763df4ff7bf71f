// Storage of the terrain's level-wide values.
#include "game/terrain/terrain_globals.h"

LevelArea LevelBounds;
std::vector<CellPos> BonusSpots;
std::vector<CellPos> FreeCells;
double GameTime = 0.0;
double GemsCounterScale = 1.0;
