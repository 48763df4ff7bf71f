// The menu's loading, frame and input. Not yet built: a plain screen that hands over to play on
// Enter.
#include "engine/core/handover.h"
#include "engine/loading/loading_screen.h"
#include "frontend/menu/menu.h"
#include "platform/window/virtual_keys.h"

#include <algorithm>

Menu* FrontEndMenu = nullptr;

namespace {
constexpr uint32_t kPlainScreenColour = 0xFF203050u;
constexpr uint16_t kEveryLevel = 0xFFFF;
}  // namespace

Menu::~Menu() { Release(); }

bool Menu::Init() {
    for (int stage = 2; stage <= kLastLoadingStage; ++stage) SetLoadingProgress(stage);
    // A display switch keeps the track that is playing.
    if (!VideoModeSwitchPending) UpdateMusic(true);
    MenuLoadPending = 0;
    InputEnabled = true;
    return true;
}

void Menu::Release() {}

void Menu::Frame() { Clear(kPlainScreenColour); }

void Menu::OnKeyDown(int key, bool isCharacter) {
    if (isCharacter || !InputEnabled || key != int(platform::kVkReturn)) return;
    InputEnabled = false;
    Release();
    LevelLoadPending = 1;
    AppMode = 1;
}

void Menu::OnKeyUp(int) {}

void Menu::UnlockAllLevels() {
    if (MenuGameData.CurrentProfile < 0 || size_t(MenuGameData.CurrentProfile) >= MenuGameData.Profiles.size()) return;
    PlayerProfile& profile = MenuGameData.Profiles[size_t(MenuGameData.CurrentProfile)];
    for (int set = 0; set < 2; ++set) {
        const size_t packs = std::min(MenuGameData.Packs[size_t(set)].size(), profile.BestLevel[size_t(set)].size());
        for (size_t i = 0; i < packs; ++i) profile.BestLevel[size_t(set)][i] = kEveryLevel;
    }
}
