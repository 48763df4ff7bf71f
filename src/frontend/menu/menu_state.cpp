// The menu's state lines.
#include "frontend/menu/menu_state.h"

#include "frontend/gamedata/frontend_globals.h"
#include "frontend/menu/menu.h"
#include "platform/os/codepage.h"

// Builds the menu's state as ordered key and value texts, taken from the menu, its game data and
// the global volumes. Without a valid current profile the player value is empty but its line is
// still written, so the number and order of lines stay the same.
std::vector<std::pair<std::string, std::string>> MenuStateLines(const Menu& menu) {
    const GameData& d = menu.MenuGameData;
    std::string player;
    if (d.CurrentProfile >= 0 && size_t(d.CurrentProfile) < d.Profiles.size())
        player = platform::Utf16ToUtf8(NameText(d.Profiles[size_t(d.CurrentProfile)].Name));
    // A name is one line of the state.
    for (char& c : player)
        if (c == '\n' || c == '\r') c = ' ';
    std::vector<std::pair<std::string, std::string>> out;
    auto line = [&out](const char* key, const std::string& value) { out.emplace_back(key, value); };
    line("screen", std::to_string(menu.Screen));
    line("player", player);
    line("players", std::to_string(d.Profiles.size()));
    line("volume_music", std::to_string(MusicVolume));
    line("volume_sound", std::to_string(SoundVolume));
    return out;
}
