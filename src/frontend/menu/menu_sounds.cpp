// The menu's sounds, quit request, shell opening and display-mode query.
#include "frontend/menu/menu_sounds.h"

#include "engine/renderer/renderer.h"
#include "engine/sound/sound.h"
#include "platform/os/random.h"
#include "platform/os/shell.h"
#include "platform/window/messages.h"

namespace frontend {

// Plays the menu's sounds and holds its links to the system as replaceable function objects. The
// observer starts empty and is tested before use, while the other three start with working
// defaults that post the quit message, call the shell or ask the renderer.
std::function<void(const std::string& name)> MenuSoundObserver;

std::function<void()> RequestQuit = [] { platform::PostQuitMessage(0); };

std::function<bool(std::string_view target)> OpenWithShell = [](std::string_view target) {
    return platform::ShellOpen(target);
};

std::function<bool(int depth)> OtherDepthAvailable = [](int depth) {
    // Depth 16 asks about the 32-bit format; any other value asks about the 16-bit one.
    const platform::gfx::Format other =
        depth == 16 ? platform::gfx::Format::X8R8G8B8 : platform::gfx::Format::R5G6B5;
    return MainRenderer.IsDisplayModeAvailable(800, 600, other) != 0;
};

void PlayMenuSound(MenuSound sound) {
    Sound* sample = nullptr;
    std::string name;
    switch (sound) {
        case MenuSound::ActivateButton: sample = sounds::activatebutton; name = "activatebutton"; break;
        case MenuSound::ClickButton: sample = sounds::clickbutton; name = "clickbutton"; break;
        case MenuSound::ClickArrow: sample = sounds::clickarrow; name = "clickarrow"; break;
        case MenuSound::Error: sample = sounds::error; name = "error"; break;
        case MenuSound::SwitchScreen: {
            // The index runs from 0 to 2 but the names from 1 to 3: index 1 is reported as
            // "switchscreen2".
            const int which = platform::Rand() % 3;
            sample = sounds::switchscreen[which];
            name = "switchscreen" + std::to_string(which + 1);
            break;
        }
    }
    // Reported before the null test, so observers also hear of sounds that have no sample.
    if (MenuSoundObserver) MenuSoundObserver(name);
    if (sample) sample->Play(false, 0, 10, true);
}

}  // namespace frontend
