// The menu's part of the game's state report (the script's "state" event): what a scripted run
// reads to know where the menu stands without reading pixels.
#pragma once

#include <string>
#include <utility>
#include <vector>

class Menu;

// In this order: screen (the menu screen's number), player (the current player's name), players
// (how many), volume_music and volume_sound (0 to 100).
std::vector<std::pair<std::string, std::string>> MenuStateLines(const Menu& menu);
