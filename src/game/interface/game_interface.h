// The in-game interface: status bar, in-game panels, the level map and the fades of play.
#pragma once

#include "game/terrain/level.h"

// Not yet built: nothing is loaded, updated or drawn.
class GameInterface : public Level {
public:
    GameInterface();
    ~GameInterface();

    // Loads everything; 0 or E_FAIL.
    int Init() override;
    // Puts the interface back for a level start or restart.
    void Reset();
    void Release();
    void Update() override;
    void Draw() override;
};

extern GameInterface InGameInterface;
