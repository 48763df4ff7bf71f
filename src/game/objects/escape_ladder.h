// A ladder piece that rises where a hidden ladder was once no gem is left, then becomes a ladder
// cell.
#pragma once

#include "game/object/game_object.h"

// The fade field is the horizontal scale, the appearing field the shrinking phase. A ladder piece
// never finishes: it stays until the level is cleared.
class EscapeLadder : public GameObject {
public:
    EscapeLadder(int column, int row);
    ~EscapeLadder() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    int alpha = 0;
};
