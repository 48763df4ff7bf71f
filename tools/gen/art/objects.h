// Shapes of the objects that the level preview draws again in miniature.
#pragma once

#include "art/paint.h"

namespace art {

struct GemStyle {
    Color color;
    int shape;  // 0 round, 1 square, 2 diamond, 3 triangle, 4 hexagon, 5 star
};
const GemStyle& Gem(int k);  // k = 1..6

// Centred on the origin, `r` the outer radius; `turn` rotates the facets' shine.
void DrawGem(cairo_t* cr, const GemStyle& g, double r, double shine);
void DrawKey(cairo_t* cr, const Color& metal, double size);  // size ~ 1 for a 32-pixel picture
void DrawBomb(cairo_t* cr, double size, double spark);
void DrawTrap(cairo_t* cr, double size, double open);         // open 1 = jaws apart, 0 = shut

}  // namespace art
