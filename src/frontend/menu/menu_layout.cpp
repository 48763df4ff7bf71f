// Reading the menu's layout settings.
#include "frontend/menu/menu_layout.h"

#include "platform/os/ini.h"
#include "platform/os/numbers.h"

namespace menulayout {

// Reads menu positions and real numbers, with fallbacks for missing settings, and trims table
// texts.
MenuPoint Pos(std::string_view section) {
    return {platform::GetProfileInt(section, "Xpos", 600, kSurfacesIni),
            platform::GetProfileInt(section, "Ypos", 600, kSurfacesIni)};
}

double Real(std::string_view section, std::string_view key) {
    return platform::ParseReal(platform::GetProfileString(section, key, "50.0", kSurfacesIni));
}

// Strips carriage returns and line feeds from the end only, however many; breaks inside the text
// stay.
std::u16string TrimLineEnd(const char16_t* text) {
    std::u16string out(text);
    while (!out.empty() && (out.back() == u'\r' || out.back() == u'\n')) out.pop_back();
    return out;
}

}  // namespace menulayout
