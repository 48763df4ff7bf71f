// The front end's menu controller.
#pragma once

#include "frontend/gamedata/game_data.h"

#include <string_view>

class Menu {
public:
    // The rest of the menu (screens, widgets, input, loading) is not yet built.

    // Chooses and starts the music: a random looping track per menu load, never the one before;
    // in play the world's track at each level start, then other random tracks as each one ends.
    void UpdateMusic(bool newTrack);

    // An optional file (a help page) in the resource archives or on the disk. The archive tables
    // are compared with letter case, the disk through the case-blind path resolver.
    bool ResourceExists(std::string_view path) const;

    GameData MenuGameData;
};
