// Where the menu reads its layout and texts: MenuSurfaces.ini positions and settings, the button
// names of MenuButtons.ini, and the text file.
#pragma once

#include "frontend/menu/menu.h"

#include <array>
#include <string>
#include <string_view>

namespace menulayout {

inline constexpr const char* kSurfacesIni = "Data\\Config\\MenuSurfaces.ini";
inline constexpr const char* kUnistring = "data\\config\\unistring.uini";

// The 41 buttons in the order the menu creates them; each is its MenuButtons.ini section and its
// caption key of [Buttons].
inline constexpr std::array<const char*, 41> kButtonNames{
    "MainPlay",         "MainHighscore", "MainOptions",  "MainHelp",             "MainExit",
    "ExitYes",          "ExitNo",        "OptionOk",     "OptionCancel",         "AdvancedOptions",
    "AdvancedOptionOk", "ChangeDepth1",  "ChangeDepth2", "AdvancedOptionCancel", "ResetToDefault",
    "HighscoreOk",      "PrevGame",      "NextGame",     "ScoreBoard",           "SendScore",
    "HelpOk",           "HelpPrevious",  "HelpNext",     "PlayStart",            "PlayCancel",
    "PlayPackPrevious", "PlayPackNext",  "LevelUp",      "LevelDown",            "ChangePlayer",
    "ChangeNew",        "ChangeDelete",  "ChangeOk",     "DeleteYes",            "DeleteNo",
    "NewPlayerOk",      "AlreadyOk",     "ScrollDown",   "ScrollUp",             "EasyGame",
    "NormalGame",
};

// "Xpos", "Ypos" of a MenuSurfaces.ini section (600 each when missing).
MenuPoint Pos(std::string_view section);
// A real setting of MenuSurfaces.ini, read as text ("50.0" when missing).
double Real(std::string_view section, std::string_view key);
// A text of the string table without the line end its value keeps.
std::u16string TrimLineEnd(const char16_t* text);

}  // namespace menulayout
