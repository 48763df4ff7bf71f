// Every variable the front end shares with the rest of the game, in one place.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The writable data folder, always ending in a separator; every file the game writes is this
// folder followed by a file name. Set by GameData's constructor; the log lives here too.
extern std::string DataFolder;

// MusicVolume and SoundVolume (the sound module's, 0 to 100) are kept in the profile store.
#include "engine/sound/volumes.h"

// The keyboard bindings of play, DirectInput key codes in this order: Left, Right, Up, Down,
// DigLeft, DigRight, UseItem, AltLeft, AltRight, AltUp, AltDown, AltDigLeft, AltDigRight, AltUseItem.
inline constexpr int kKeyBindingCount = 14;
extern std::array<uint16_t, kKeyBindingCount> KeyBindings;

// The controller's axis thresholds (axes run from -1000 to 1000) and its button numbers (-1 unbound).
extern int JoyPlusX, JoyMinusX, JoyPlusY, JoyMinusY;
extern int JoyDigLeft, JoyDigRight, JoyUseItem, JoyESC;

// The playlist entry started last; kept across menu and play.
extern int LastMusicTrack;
