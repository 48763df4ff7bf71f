// Storage of the hole list.
#include "game/holes/hole.h"

std::vector<Hole> HoleList;
