// World palettes and the variant table the block strips are cut by.
#include "art/worlds.h"

namespace art {

// Serves two constant tables, the palettes by world index and the touching sides by variant
// number. Both are static, so a reference to a palette stays valid and the drawing lambdas can
// keep its address. An index outside 0 to 2 gives the first world, and each row must follow the
// field order of WorldStyle.
const WorldStyle& World(int index) {
    static const WorldStyle worlds[3] = {
        {"1", Hex(0xD2A45E), Hex(0x7A5A30), Hex(0xB4583A), Hex(0x5E2A1A), Hex(0x8C8478), Hex(0x4E4840),
         Hex(0xA0703A), Hex(0xC08A3A), Hex(0xF6B85A), Hex(0xFCE7B0), Hex(0xD9A066), Hex(0x8E5A2E),
         Hex(0xB57A40), Hex(0xF0B030), 11},
        {"2", Hex(0x8FA37A), Hex(0x3E4E34), Hex(0xC27A4A), Hex(0x5E3A22), Hex(0x6A7078), Hex(0x33383E),
         Hex(0xC9B26A), Hex(0x8A9098), Hex(0x4F9BE0), Hex(0xCDEBFF), Hex(0x7FA0B8), Hex(0x2F6A3A),
         Hex(0x4E8F4A), Hex(0x6FD04A), 22},
        {"3", Hex(0x9FC4E0), Hex(0x3E5C7A), Hex(0x8C6FC0), Hex(0x3E2E66), Hex(0x5A6072), Hex(0x2A2E3A),
         Hex(0xB8C4D4), Hex(0xD8E4F0), Hex(0x0E1030), Hex(0x3A2E70), Hex(0x2E3A66), Hex(0x1C2440),
         Hex(0x4A6A9A), Hex(0x8FE0FF), 33},
    };
    return worlds[index < 0 || index > 2 ? 0 : index];
}

// The row is the cell's place in every block strip, so reordering rows moves the shapes in all of
// them. Row 5 touches above and to the right. The mask wraps any number into 0..15: 16 gives row
// 0.
Sides VariantSides(int v) {
    static const Sides table[16] = {
        {false, false, false, false}, {true, false, false, false}, {false, false, false, true},
        {false, true, false, false},  {false, false, true, false}, {true, false, false, true},
        {false, true, false, true},   {false, true, true, false},  {true, false, true, false},
        {false, false, true, true},   {true, true, false, false},  {true, false, true, true},
        {true, true, false, true},    {false, true, true, true},   {true, true, true, false},
        {true, true, true, true},
    };
    return table[v & 15];
}

}  // namespace art
