// The program's entry: builds the menu, whose game data reads the settings, packs and profiles,
// then hands over to the game's run. The menu outlives the run, so the profile store is written
// after the shutdown.
#include "app/spine/spine.h"
#include "frontend/menu/menu.h"
#include "platform/audio/audio.h"

#include <clocale>

int main() {
    // Numbers and times never follow the user's locale.
    std::setlocale(LC_ALL, "C");
    int result = 0;
    {
        Menu menu;
        FrontEndMenu = &menu;
        result = WinMain(nullptr, nullptr, nullptr, 0);
        FrontEndMenu = nullptr;
    }
    // The output's mixing thread must stop before the sounds' storage goes with the globals.
    platform::CloseAudio();
    return result;
}
