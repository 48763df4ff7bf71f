// The menu's part of the game's state lines (the script's "state" event): what a scripted run
// reads to know where the menu stands without reading pixels.
#pragma once

#include <string>

class Menu;

// "key=value" lines, each ending in "\n": screen, player, players, volume_music, volume_sound and
// the level map's map_set (0 easy, 1 normal), map_pack (index) and map_level (as shown, from 1).
std::string MenuStateLines(const Menu& menu);
