// The three terrain layers: sky, ladders and bars, blocks with glints and holes.
#include "game/terrain/level.h"

void Level::Draw(int) {}
void Level::DrawCloudLayer(EffectList&, const FrameStrip&, double, int, int, double, double) {}
