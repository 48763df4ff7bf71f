// Storage of the respawn lists.
#include "game/world/respawn_lists.h"

std::array<std::vector<RespawnPoint>, kRespawnGroups> RespawnLists;
std::vector<RespawnPoint> PendingRespawns;
