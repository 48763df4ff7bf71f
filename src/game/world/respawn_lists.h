// Where monsters of each group come back, and the monsters waiting to come back.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kRespawnGroups = 10;

struct RespawnPoint {
    int32_t column = 0;
    int32_t row = 0;
    int32_t pending = 0;   // monsters waiting to come back here
    double timer = 150.0;  // time units until the next one comes back
    int32_t group = 0;     // a waiting monster's own group (PendingRespawns only)
};

extern std::array<std::vector<RespawnPoint>, kRespawnGroups> RespawnLists;
extern std::vector<RespawnPoint> PendingRespawns;
