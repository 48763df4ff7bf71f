// Reading the player's key and controller bindings from Controls.ini in the data folder.
#pragma once

#include <string>

// Fills KeyBindings and the controller globals from DataFolder + "Controls.ini". A missing file or
// key gives that action's default binding; a missing or non-positive stick threshold gives a dead
// zone of 500, so a centred stick never acts; a button number the controller cannot have reads as
// unbound (-1).
void ReadControls();

// The same from a given file (the controls page and the tests name it).
void ReadControlsFrom(const std::string& file);

// Only the four controller buttons the menu steers by; a missing key reads its default, or unbound
// when `missingUnbound` is set (the menu after its controls page has saved).
void ReadControllerButtons(const std::string& file, bool missingUnbound);
