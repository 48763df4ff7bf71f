// The program's entry: builds the menu, whose game data reads the settings, packs and profiles,
// then hands over to the game's run. The menu outlives the run, so the profile store is written
// after the shutdown.
#include "app/spine/spine.h"
#include "frontend/menu/menu.h"

#include <clocale>

int main() {
    // Numbers and times never follow the user's locale.
    std::setlocale(LC_ALL, "C");
    Menu menu;
    FrontEndMenu = &menu;
    const int result = WinMain(nullptr, nullptr, nullptr, 0);
    FrontEndMenu = nullptr;
    return result;
}
