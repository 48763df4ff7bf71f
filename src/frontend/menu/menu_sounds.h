// The menu's sounds, its quit request and its shell opening, behind hooks the tests can replace.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace frontend {

enum class MenuSound { ActivateButton, ClickButton, ClickArrow, SwitchScreen, Error };

// Plays a menu sound once, centred, from its start; the screen change picks one of its three
// sounds at random (the draw happens even without sound, so a run is the same with or without).
void PlayMenuSound(MenuSound sound);

// Tests see every sound the menu plays by name ("clickbutton", "switchscreen2"...).
extern std::function<void(const std::string& name)> MenuSoundObserver;

// The menu's exit: posts the quit message (tests replace it).
extern std::function<void()> RequestQuit;

// Opens a page with the desktop's program; false when it could not be handed over.
extern std::function<bool(std::string_view target)> OpenWithShell;

// True when the display offers 800 by 600 in the other colour depth than `depth`.
extern std::function<bool(int depth)> OtherDepthAvailable;

}  // namespace frontend
