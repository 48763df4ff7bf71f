// A dug hole and the list of every hole of the level, in digging order.
#pragma once

#include <cstdint>
#include <vector>

// Dug by the hero or a bomb (GameScene::DigHole), run by the hole pass (GameScene::UpdateHoles).
struct Hole {
    uint16_t savedTile = 0;  // the LevelGrid code before digging, restored when the hole has gone
    int32_t column = 0;
    int32_t row = 0;
    double openTimer = 0.0;
    double depth = 0.0;  // 0 to 40 pixels
    double edgeDepth = 0.0;
    double edgeInterval = 0.0;
    double speed = 0.0;
    double delay = 0.0;
    double foamTimer = 0.0;
    uint8_t openEdgeSent = 0;
    uint8_t closeEdgeSent = 0;
    uint8_t heroDug = 0;
};

extern std::vector<Hole> HoleList;
