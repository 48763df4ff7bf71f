// The escape ladder's construction; its update and drawing come later.
#include "game/objects/escape_ladder.h"

EscapeLadder::EscapeLadder(int c, int r) {
    column = c;
    row = r;
    posx = c * 40 + 20;
    y = r * 40 + 20;
}

void EscapeLadder::Update() {}
void EscapeLadder::Draw() {}
