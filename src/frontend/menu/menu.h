// The front end's menu controller.
#pragma once

#include "engine/drawable/drawable.h"
#include "frontend/gamedata/game_data.h"

#include <string_view>

class Menu : public Drawable {
public:
    // Not yet built: the screens, widgets, input and loading. Init loads nothing, Frame draws a
    // plain screen and Enter hands over to play.
    Menu() = default;
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Loads everything the menu shows, advancing the loading screen; starts the music unless a
    // display switch is under way; always true.
    bool Init();
    // Frees everything Init loaded.
    void Release();
    // One menu frame, between the begin and the end of the scene.
    void Frame();
    // A key down (virtual-key code) or, with `isCharacter`, a typed UTF-16 unit.
    void OnKeyDown(int key, bool isCharacter);
    void OnKeyUp(int key);
    // Every level of every pack of both sets becomes playable for the current player.
    void UnlockAllLevels();

    // Chooses and starts the music: a random looping track per menu load, never the one before;
    // in play the world's track at each level start, then other random tracks as each one ends.
    void UpdateMusic(bool newTrack);

    // An optional file (a help page) in the resource archives or on the disk. The archive tables
    // are compared with letter case, the disk through the case-blind path resolver.
    bool ResourceExists(std::string_view path) const;

    GameData MenuGameData;
    // Set once the menu is loaded, cleared when it hands over to play.
    bool InputEnabled = false;
};

// The front end's one menu; it lives from before the start-up until after the shutdown.
extern Menu* FrontEndMenu;
