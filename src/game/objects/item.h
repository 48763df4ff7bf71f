// A pickup lying in the level: the key (268), a trap (269), a bomb (271) or a fake hero (272).
#pragma once

#include "game/object/game_object.h"

// The fade field is the drawing scale: it grows to 1 while the item lies and shrinks to 0 once it
// is taken, when the item pass removes it.
class Item : public GameObject {
public:
    Item(int column, int row, int code);
    ~Item() override = default;

    int Init() override { return 0; }
    void Update() override;
    void Draw() override;

    AnimDesc itemAnim;
    uint8_t visible = 1;  // the key is hidden while gems remain
    AnimDesc glowAnim;
    double glowAngle = 0.0;  // radians
};

// Puts a placed object of the given height on the floor line of the cell. Its cell stays the one
// it was put in whatever its height, so a pickup can always be taken and a trap or bomb acts where
// it lies; a height that would have moved it to another cell is logged once.
void PlaceInCell(GameObject& object, int column, int row);

// Logs once per subject that a descriptor height lies outside low..high.
void ReportOddHeight(const char* subject, int height, int low, int high);
