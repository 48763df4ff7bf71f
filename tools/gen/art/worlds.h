// The three worlds' palettes: desert temple, green highlands, frozen night.
#pragma once

#include "art/paint.h"

namespace art {

struct WorldStyle {
    const char* folder;       // "1", "2", "3"
    Color brick, brickMortar;  // codes 1, 4, 5
    Color brick2, brick2Mortar;  // code 2
    Color concrete, concreteEdge;
    Color ladder, bar;
    Color skyTop, skyBottom, far, near, nearTop;
    Color accent;             // the world's signature colour (status panel, exits)
    int seed;
};

const WorldStyle& World(int index);  // 0, 1, 2

// Which sides of a block touch another block, for each of the sixteen shape variants.
struct Sides {
    bool up, down, left, right;
};
Sides VariantSides(int variant);

}  // namespace art
