// Storage of the front end's shared variables.
#include "frontend/gamedata/frontend_globals.h"

std::string DataFolder;
std::array<uint16_t, kKeyBindingCount> KeyBindings{};
int JoyPlusX = 100, JoyMinusX = 100, JoyPlusY = 100, JoyMinusY = 100;
int JoyDigLeft = 0, JoyDigRight = 1, JoyUseItem = 2, JoyESC = 4;
int LastMusicTrack = 0;
