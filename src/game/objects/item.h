// A pickup lying in the level: the key (268), a trap (269), a bomb (271) or a fake hero (272).
#pragma once

#include "game/object/game_object.h"

// Behaviour comes later: only the fields and the constructor exist so far.
class Item : public GameObject {
public:
    Item(int column, int row, int code);
    ~Item() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    AnimDesc itemAnim;
    uint8_t visible = 1;
    AnimDesc glowAnim;
    double glowAngle = 0.0;
};

// Puts a placed object of the given height on the floor line of the cell and recomputes its cell
// from the new position.
void PlaceInCell(GameObject& object, int column, int row);
