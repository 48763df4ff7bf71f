// The main window's procedure: activation, closing, the cursor and the keyboard.
#include "app/spine/spine.h"

#include "engine/core/handover.h"
#include "engine/core/settings.h"
#include "engine/core/timer.h"
#include "engine/core/window.h"
#include "engine/input/input.h"
#include "engine/sound/sound.h"
#include "frontend/menu/menu.h"
#include "game/interface/game_interface.h"
#include "game/scene/game_scene.h"
#include "game/world/game_globals.h"
#include "platform/os/codepage.h"
#include "platform/window/messages.h"
#include "platform/window/virtual_keys.h"

#include <algorithm>

namespace {

using platform::kVkEscape;
using platform::kVkF1;
using platform::kVkHome;
using platform::kVkInsert;
using platform::kVkPause;

constexpr uint32_t kVkF2 = kVkF1 + 1;
constexpr uint32_t kVkF3 = kVkF1 + 2;
constexpr uint32_t kVkF4 = kVkF1 + 3;
constexpr uint32_t kVkF7 = kVkF1 + 6;

// An activation message packs two values into wParam: the activation state in the low 16 bits and
// a minimised flag in the next 16.
uint32_t LowWord(uintptr_t v) { return uint32_t(v & 0xFFFF); }
uint32_t HighWord(uintptr_t v) { return uint32_t((v >> 16) & 0xFFFF); }

// A level is loaded and can be stepped or restarted.
bool LevelInPlay() { return AppMode == 1 && !LevelLoadPending; }

void NextLevel() {
    GameData& data = FrontEndMenu->MenuGameData;
    // The last level has nothing after it, and while a load is still pending the step is refused,
    // so repeated codes cannot skip past a level that was never loaded.
    if (!LevelInPlay() || data.IsLastLevel()) return;
    data.StepLevel(false);
    // Only the step forward records progress; PreviousLevel moves the position and reloads without
    // it.
    data.UpdateProgress();
    ReloadLevel();
}

void PreviousLevel() {
    if (!LevelInPlay() || LevelIndex <= 0) return;
    FrontEndMenu->MenuGameData.StepLevel(true);
    ReloadLevel();
}

// Losing focus and being minimised are handled apart. An inactive window pauses its music, but as
// long as it is not minimised AppActive stays 1 and the message loop keeps drawing frames.
void OnActivate(uintptr_t wParam) {
    if (LowWord(wParam) == platform::kActivateInactive) {
        if (Music) Music->PauseMusic();
    } else if (Music) {
        // In the front end the music resumes only once the menu takes input; during play it
        // resumes unconditionally.
        if (AppMode == 0 && FrontEndMenu && FrontEndMenu->InputEnabled) Music->Play(true, 0, 10, false);
        else if (AppMode == 1) Music->Play(false, 0, 10, false);
    }
    AppActive = HighWord(wParam) == 0 ? 1 : 0;
    AppInput.Acquire(nullptr, AppActive);
}

// Moves the shown monster overlay through the scene's monster list. The index outlives levels, so
// it is brought inside the current list first.
void StepDebugMonster(int direction) {
    SceneList& monsters = PlayScene.MonsterList();
    const int count = int(monsters.size());
    // Every overlay is cleared first, so at most one monster shows its overlay whichever index was
    // shown before.
    for (GameObject* monster : monsters) monster->DebugOverlay = 0;
    // With an index of 7 left from a longer list and 3 monsters now, the clamp gives 2; a step
    // back then shows monster 1, a step forward stays on 2. An empty list gives index 0, and the
    // count check below keeps it from being used.
    DebugMonsterIndex = std::clamp(DebugMonsterIndex, 0, std::max(count - 1, 0));
    if (direction < 0 && DebugMonsterIndex > 0) --DebugMonsterIndex;
    if (direction > 0 && DebugMonsterIndex < count - 1) ++DebugMonsterIndex;
    if (count > 0) monsters[size_t(DebugMonsterIndex)]->DebugOverlay = 1;
}

// True when the key is consumed here.
bool OnDebugKey(uint32_t vk) {
    switch (vk) {
        case kVkPause: GamePaused = !GamePaused; break;
        case kVkHome: GameSlowMotion = !GameSlowMotion; break;
        case kVkInsert: UiSlowMotion = !UiSlowMotion; break;
        case kVkF2:
            if (PlayScene.hero) PlayScene.hero->DebugOverlay = !PlayScene.hero->DebugOverlay;
            break;
        case kVkF3: StepDebugMonster(-1); break;
        case kVkF4: StepDebugMonster(+1); break;
        case kVkF7: InGameInterface.DebugOverlay = !InGameInterface.DebugOverlay; break;
        // Escape alone is consumed, which keeps it from the default handling; the other debug keys
        // act here and still go on to it.
        case kVkEscape: return true;
        default: break;
    }
    return false;
}

// Feeds one key press to the typed codes, the menu and the debug keys in turn. The mode is tested
// again after the menu has run, because its handler can switch AppMode to play. The key is pushed
// before the codes are checked, so that the press completing a code counts.
intptr_t OnKeyDown(uint32_t vk, uintptr_t wParam, intptr_t lParam) {
    if (AppMode == 0 && FrontEndMenu) {
        AppInput.PushTypedKey(vk);
        if (AppInput.CheckTypedCode(DebugCheats ? "QZ" : "TRIUMPH")) FrontEndMenu->UnlockAllLevels();
        FrontEndMenu->OnKeyDown(int(vk), false);
    }
    // The menu may just have handed over to play.
    if (AppMode == 1 && FrontEndMenu) {
        AppInput.PushTypedKey(vk);
        if (DebugCheats) {
            if (AppInput.CheckTypedCode("R")) ReloadLevel();
            if (AppInput.CheckTypedCode("N")) NextLevel();
            if (AppInput.CheckTypedCode("B")) PreviousLevel();
        } else if (AppInput.CheckTypedCode("MOVEAHEADX")) {
            NextLevel();
        }
    }
    if (DebugCheats && OnDebugKey(vk)) return 0;
    return platform::DefWindowProc(platform::kMsgKeyDown, wParam, lParam);
}

void OnCharacter(uintptr_t wParam) {
    if (AppMode != 0 || !FrontEndMenu) return;
    uint8_t byte = uint8_t(wParam & 0xFF);
    // Only plain A to Z are folded to lower case; bytes above 127 keep their case and are
    // converted through the code page. The true passed to the menu marks a typed character, where
    // OnKeyDown passes false for a raw key.
    if (byte >= 'A' && byte <= 'Z') byte = uint8_t(byte - 'A' + 'a');
    FrontEndMenu->OnKeyDown(int(platform::CodePageToUtf16(CodePage, byte)), true);
}

}  // namespace

intptr_t WndProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
        case platform::kMsgActivate: OnActivate(wParam); return 0;
        case platform::kMsgClose:
            // With AppActive at 0 the message loop waits in GetMessage instead of peeking; the
            // quit posted next makes that return 0, which gives one last frame and ends the loop.
            AppActive = 0;
            platform::PostQuitMessage(0);
            return 0;
        case platform::kMsgSetCursor:
            platform::SetSystemCursor(false);
            return platform::DefWindowProc(message, wParam, lParam);
        case platform::kMsgKeyDown: return OnKeyDown(uint32_t(wParam), wParam, lParam);
        case platform::kMsgKeyUp:
            if (AppMode == 0 && FrontEndMenu) FrontEndMenu->OnKeyUp(int(wParam));
            return 0;
        case platform::kMsgChar: OnCharacter(wParam); return 0;
        default: return platform::DefWindowProc(message, wParam, lParam);
    }
}
