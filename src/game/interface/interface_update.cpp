// One frame of the in-game interface: the mouse, controller and keyboard, the panels' flow, play
// time, and the fade with the restart and level-end hand-over.
#include "game/interface/game_interface.h"

#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "engine/renderer/renderer.h"
#include "engine/sound/sound.h"
#include "frontend/gamedata/frontend_globals.h"
#include "game/interface/play_cursor.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

#include <algorithm>

namespace {

using namespace interface_keys;

// Carries the interface through one frame: devices are read first, then each panel is advanced,
// then play time and the fade. Mouse, controller and keyboard are reduced to the same few calls
// (navigate, press, release, escape, close a message), so the panels need not know which device
// acted. A closing panel keeps running until its alpha is 0, and what follows, such as resuming
// play, waits for that. The steps talk through shared flags: GamePaused keeps the pause, help and
// map panels from opening over one another, and leaving for the menu or the next level waits for
// FadePercent 0.
constexpr int kVkEnter = 13;
constexpr int kVkUp = 38;
constexpr int kVkDown = 40;

bool Down(uint8_t b) { return (b & platform::kDown) != 0; }

void PlayOnce(Sound* sound) {
    if (sound) sound->Play(false, 0, 0, true);
}

// The "every sample" operations act through any sound object.
Sound* AnySound() {
    // The last choice may be null as well, so callers test the result and do nothing when no sound
    // is loaded.
    if (Music) return Music;
    if (sounds::esc) return sounds::esc;
    return sounds::clickbutton;
}
void StopAllSounds() {
    if (Sound* s = AnySound()) s->StopAllSounds();
}
void PauseAllSounds() {
    if (Sound* s = AnySound()) s->PauseAllSounds();
}
void ResumeAllSounds() {
    if (Sound* s = AnySound()) s->ResumeAllSounds();
}

// A read that finds the device not acquired acquires it; the state read is used as it is.
void ReadDevice(InputDevice* device, uint32_t size, void* out) {
    if (device->GetDeviceState(size, out) == platform::kErrNotAcquired) device->Acquire();
}

// A controller button number from Controls.ini: -1 (unbound) or anything outside the record's
// 128 buttons is never down.
bool JoyButtonDown(const platform::JoystickState& state, int button) {
    return button >= 0 && button < 128 && Down(state.buttons[button]);
}

}  // namespace

bool GameInterface::KeyDown(const platform::KeyboardState& state, int code) const {
    // A key number outside the 256 key bytes (an unbound slot reads as 65535) is never down.
    return code >= 0 && code < 256 && Down(state.keys[code]);
}

// True for the single frame in which the key goes up. This relies on ReadKeyboard moving keys into
// keysPrevious exactly once per frame.
bool GameInterface::KeyReleased(int code) const { return KeyDown(keysPrevious, code) && !KeyDown(keys, code); }

// Input counts only once the panel rests and its first button, tested on behalf of all five, is
// fully faded in. BeginClose clears shown, so this turns false as soon as a close starts.
bool GameInterface::PauseReady() const {
    return pauseOpen && pausePanel && pausePanel->shown && pauseButtons[0] && pauseButtons[0]->appearAlpha == 255.0;
}

bool GameInterface::HelpReady() const {
    return helpOpen && helpPanel && helpPanel->shown && helpButton && helpButton->appearAlpha == 255.0;
}

// The first open panel in this order wins. The tutorial comes last because it does not pause play
// and can still be closing while another panel is open.
std::string GameInterface::OpenPanelName() const {
    if (pauseOpen) return "pause";
    if (helpOpen) return "help";
    if (completedOpen) return "completed";
    if (gameOverOpen) return "gameover";
    if (mapOpen) return "map";
    if (tutorialOpen) return "tutorial";
    return "";
}

void GameInterface::ReadMouse() {
    if (!pMouse) return;
    if (!GamePaused) {
        // The hero read the mouse this step; the interface only looks at what he saw.
        if (Down(PlayMouse.buttons[0])) CloseMessagePanels();
        if (Down(PlayMouse.buttons[1])) CloseMessagePanels();
        return;
    }
    // Saved before the new read, since the release test below compares the two states.
    PlayMousePrevious = PlayMouse;
    // Zeroed first, so a read that delivers nothing counts as no movement and no button.
    PlayMouse = platform::MouseState{};
    ReadDevice(pMouse, sizeof PlayMouse, &PlayMouse);
    // The mouse reports relative movement, which is doubled and held to the screen: with a width
    // of 800, 790 and a movement of 10 give 810, clamped to 800.
    CursorX = std::clamp(CursorX + 2 * PlayMouse.x, 0, ScreenWidth);
    CursorY = std::clamp(CursorY + 2 * PlayMouse.y, 0, ScreenHeight);
    if (Down(PlayMouse.buttons[0]) && (PauseReady() || HelpReady())) OnMouseDown(CursorX, CursorY);
    // A release is passed on as Enter, which OnKeyUp turns into a mouse release at the cursor.
    if (Down(PlayMousePrevious.buttons[0]) && !Down(PlayMouse.buttons[0])) OnKeyUp(kVkEnter);
}

void GameInterface::ReadJoystick() {
    if (!pJoystick) return;
    pJoystick->Poll();
    joyPrevious = joyState;
    ReadDevice(pJoystick, sizeof joyState, &joyState);

    for (int b = 0; b < 32; ++b)
        if (joyState.buttons[b]) CloseMessagePanels();

    const bool digWasDown = JoyButtonDown(joyPrevious, JoyDigLeft) || JoyButtonDown(joyPrevious, JoyDigRight);
    const bool digIsDown = JoyButtonDown(joyState, JoyDigLeft) || JoyButtonDown(joyState, JoyDigRight);
    // A dig button clicks when let go: the press is sent here and the release at the end of the
    // function, in that order. While the button was down, escape and the stick are ignored.
    if (digWasDown) {
        if (!digIsDown && (PauseReady() || HelpReady())) OnMouseDown(CursorX, CursorY);
    } else {
        const bool escWasDown = JoyButtonDown(joyPrevious, JoyESC);
        if (escWasDown && !JoyButtonDown(joyState, JoyESC)) ToggleEscMenu();
        if (!escWasDown) {
            const bool pauseShown = pausePanel && pausePanel->shown;
            // The selection moves when the stick comes back inside the threshold, so holding it
            // gives one step only. With both thresholds at 500, y going from 700 to 300 moves down
            // and from -700 to -300 moves up.
            if (joyPrevious.y > JoyPlusY && pauseShown && joyState.y <= JoyPlusY)
                OnNavigateKey(kVkDown);
            else if (joyPrevious.y < -JoyMinusY && pauseShown && joyState.y >= -JoyMinusY)
                OnNavigateKey(kVkUp);
        }
    }
    if (digWasDown && !digIsDown) OnKeyUp(kVkEnter);
}

void GameInterface::ReadKeyboard() {
    if (!pKeyboard) return;
    // This first read fills the state shared with other code and lets any key dismiss a message.
    // The second read below feeds the edge tests of this class.
    SharedKeyState = platform::KeyboardState{};
    ReadDevice(pKeyboard, sizeof SharedKeyState, &SharedKeyState);
    for (uint8_t k : SharedKeyState.keys)
        if (Down(k)) CloseMessagePanels();

    keysPrevious = keys;
    keys = platform::KeyboardState{};
    ReadDevice(pKeyboard, sizeof keys, &keys);

    // Escape goes first: if it starts closing the pause panel, PauseReady is already false for the
    // navigation keys released in the same frame.
    if (KeyReleased(kEscape)) ToggleEscMenu();
    if (KeyReleased(kUp)) OnNavigateKey(kVkUp);
    if (KeyReleased(kDown)) OnNavigateKey(kVkDown);
    // Left and right walk the same vertical list as up and down.
    if (KeyReleased(kLeft)) OnNavigateKey(kVkUp);
    if (KeyReleased(kRight)) OnNavigateKey(kVkDown);
    // Enter held in the last frame presses at the cursor, and its release follows in the frame
    // where it is up. The press must come first so that a short tap still makes a whole click.
    if (KeyDown(keysPrevious, kEnter)) {
        if (PauseReady() || HelpReady()) OnMouseDown(CursorX, CursorY);
        if (!KeyDown(keys, kEnter)) OnMouseUp(CursorX, CursorY);
    }

    // A map request is taken only when none is pending, the map is not up and play is running.
    const bool mapFree = !LevelMapRequested && !(mapPanel && mapPanel->shown) && !mapOpen && !GamePaused;
    if (KeyReleased(mapKey) && mapFree && !pauseOpen && !completedOpen && !gameOverOpen) LevelMapRequested = 1;
    // The alternate key is not held back by a result panel.
    if (!KeyDown(keysPrevious, mapKey) && KeyReleased(altMapKey) && mapFree) LevelMapRequested = 1;
}

void GameInterface::UpdatePausePanel() {
    if (!pauseOpen || !pausePanel) return;
    pausePanel->UpdateAnimation();
    if (!pausePanel->closing) {
        // The opening wobble overshoots full size, so this is set on the way up, before the panel
        // has come to rest.
        if (pausePanel->scale >= 1.0) pauseGrown = 1;
        return;
    }
    if (pausePanel->scale <= 1.0) pauseGrown = 0;
    if (pausePanel->alpha != 0.0) return;
    // Quitting leaves pauseOpen and GamePaused set, so play stays frozen behind the fade. The menu
    // is requested only once the screen is fully dark.
    if (QuitAfterClose) {
        DimWithFade = 1;
        FadeTarget = 0.0;
        if (FadePercent == 0.0) {
            MenuLoadPending = 1;
            QuitToMenuRequested = 1;
        }
    } else {
        FadeTarget = 100.0;
        // During a restart play stays paused, although the panel is gone.
        if (RestartState == 0) GamePaused = 0;
        pauseOpen = 0;
        ResumeAllSounds();
    }
}

void GameInterface::UpdateCompletedPanel() {
    if (!completedPanel) return;
    // completedOpen makes the opening happen once. LevelComplete has to be cleared before the next
    // update after the hand-over below, or the panel opens again.
    if (LevelComplete && !completedOpen) {
        completedOpen = 1;
        completedPanel->BeginOpen();
        // Silence comes first; the other way round it would cut off the sound started next.
        StopAllSounds();
        PlayOnce(sounds::levelcompleted);
    }
    if (!completedOpen) return;
    completedPanel->UpdateAnimation();
    if (completedPanel->closing && completedPanel->alpha == 0.0) {
        FadeTarget = 0.0;
        if (FadePercent == 0.0) {
            completedOpen = 0;
            NextLevelRequested = 1;
        }
    }
}

void GameInterface::UpdateGameOverPanel() {
    if (!gameOverPanel) return;
    if (GameOver && !gameOverOpen) {
        gameOverOpen = 1;
        gameOverPanel->BeginOpen();
        StopAllSounds();
        PlayOnce(platform::Rand() % 2 == 0 ? sounds::gameover : sounds::gameover2);
    }
    if (!gameOverOpen) return;
    gameOverPanel->UpdateAnimation();
    // The panel keeps its open flag until the fade ends, so GameOver cannot reopen it in the
    // meantime.
    if (gameOverPanel->closing && gameOverPanel->alpha == 0.0) {
        DimWithFade = 1;
        FadeTarget = 0.0;
        if (FadePercent == 0.0) {
            gameOverOpen = 0;
            MenuLoadPending = 1;
            QuitToMenuRequested = 1;
            StopAllSounds();
        }
    }
}

void GameInterface::UpdateHelpPanel() {
    if (!helpPanel || !helpButton) return;
    // A request made from the pause menu stays pending while GamePaused is set, and is served once
    // the pause panel has faded out.
    if (!helpOpen && !helpPanel->shown && HelpRequested && !GamePaused) {
        CursorX = 400;
        CursorY = 450;
        helpOpen = 1;
        GamePaused = 1;
        helpGrown = 0;
        helpPanel->BeginOpen();
        HelpRequested = 0;
        helpButton->Reset();
        PlayOnce(sounds::esc);
    }
    if (!helpOpen) return;
    helpPanel->UpdateAnimation();
    if (!helpPanel->closing) {
        if (helpPanel->scale >= 1.0) helpGrown = 1;
        return;
    }
    if (helpPanel->scale <= 1.0) helpGrown = 0;
    if (helpPanel->alpha == 0.0) {
        FadeTarget = 100.0;
        GamePaused = 0;
        helpOpen = 0;
    }
}

void GameInterface::UpdateTutorial() {
    if (!tutorialPanel) return;
    if (AtFirstPack) {
        // Another panel, a requested map, a dead hero or a restart withdraws the tutorial.
        // Clearing TutorialWanted makes BeginClose run once; repeated every frame it would keep
        // resetting the closing phase.
        if (pauseOpen || helpOpen || completedOpen || gameOverOpen || mapOpen || LevelMapRequested || HeroDead ||
            RestartState != 0) {
            if (TutorialWanted) tutorialPanel->BeginClose();
            TutorialWanted = 0;
        } else {
            const int i = LevelIndex;
            const bool tutorialLevel = KidsSetActive ? (i == 0 || i == 2 || i == 4)
                                                     : (i == 0 || i == 1 || i == 3 || i == 4 || i == 6 || i == 8);
            // This sets the flag again even while the tutorial is open, and that is what lets the
            // branch above close it later. Once nothing is in the way, the tutorial opens anew.
            if (tutorialLevel && FadePercent == 100.0) TutorialWanted = 1;
        }
    }
    if (!tutorialOpen && !tutorialPanel->shown && TutorialWanted) {
        tutorialPanel->BeginOpen();
        tutorialOpen = 1;
        TutorialWanted = 0;
    }
    if (!tutorialOpen) return;
    tutorialPanel->UpdateAnimation();
    if (tutorialPanel->closing && tutorialPanel->alpha == 0.0) tutorialOpen = 0;
}

void GameInterface::UpdateMapPanel() {
    if (!mapPanel) return;
    // Runs after the help panel, so if both are requested, help takes GamePaused first and the map
    // waits.
    if (!mapOpen && !mapPanel->shown && LevelMapRequested && !GamePaused) {
        GamePaused = 1;
        mapOpen = 1;
        mapPanel->BeginOpen();
        LevelMapRequested = 0;
    }
    if (!mapOpen) return;
    mapPanel->UpdateAnimation();
    if (mapPanel->closing && mapPanel->alpha == 0.0) {
        mapOpen = 0;
        GamePaused = 0;
    }
}

void GameInterface::UpdateFade() {
    // Placed after the panels, so a restart overrides a target of 100 set earlier in the same
    // frame.
    if (RestartState == 1) FadeTarget = 0.0;
    // Clamping to the target makes the exact tests against 0.0 and 100.0 work: 1.5 less a step of
    // 2 becomes 0, not -0.5. A full fade takes 50 time units.
    if (FadePercent > FadeTarget) FadePercent = std::max(FadeTarget, FadePercent - 2.0 * UiFrameTime);
    if (FadePercent < FadeTarget) FadePercent = std::min(FadeTarget, FadePercent + 2.0 * UiFrameTime);
    if (RestartState == 1 && FadePercent == 0.0) RestartState = 2;
    ::FadePercent = FadePercent;
    if (AtLastLevel) DimWithFade = 1;
}

void GameInterface::Update() {
    ReadMouse();
    ReadJoystick();
    ReadKeyboard();
    // The pause panel goes before help and map, so that a pause it lifts can be taken over by them
    // in the same frame. The fade goes last to act on this frame's targets.
    UpdatePausePanel();
    UpdateCompletedPanel();
    UpdateGameOverPanel();
    UpdateHelpPanel();
    UpdateTutorial();
    UpdateMapPanel();
    if (!completedOpen) GameTime += GameFrameTime;
    UpdateFade();
}

void GameInterface::ToggleEscMenu() {
    if (LevelComplete || GameOver) return;
    if (!pauseOpen) {
        // While help or the map is up GamePaused is set, so escape cannot open the pause panel on
        // top of them.
        if (pausePanel && !pausePanel->shown && !GamePaused && FadePercent == 100.0) {
            CursorX = 400;
            CursorY = 220;
            pauseOpen = 1;
            GamePaused = 1;
            pauseGrown = 0;
            pausePanel->StartAppear(15.0, 1.0, 5.0);
            for (MenuButton* b : pauseButtons)
                if (b) b->Reset();
            // Paused before the escape sound starts, which would otherwise be paused with the
            // rest.
            PauseAllSounds();
            PlayOnce(sounds::esc);
        }
    } else if (PauseReady()) {
        pausePanel->BeginClose();
    }
    if (HelpReady()) helpPanel->BeginClose();
}

// Called on every frame in which a button or key is held. BeginClose clears shown, so each panel
// starts closing once, and a press during its opening has no effect.
void GameInterface::CloseMessagePanels() {
    if (LevelComplete && completedPanel && completedPanel->shown) completedPanel->BeginClose();
    if (GameOver && gameOverPanel && gameOverPanel->shown) gameOverPanel->BeginClose();
    if (mapPanel && mapPanel->shown) mapPanel->BeginClose();
}

void GameInterface::OnNavigateKey(int vk) {
    if (!PauseReady()) return;
    int& selection = pausePanel->selection;
    // The selection wraps over the five entries: up from 0 gives 4, down from 4 gives 0.
    if (vk == kVkUp) {
        if (--selection < 0) selection = 4;
    } else if (vk == kVkDown) {
        if (++selection > 4) selection = 0;
    } else {
        return;
    }
    // The cursor is moved onto the chosen row, since Enter clicks wherever the cursor stands.
    // Selection 3 gives y = 220 + 90 = 310.
    CursorX = 400;
    CursorY = 220 + 30 * selection;
}

void GameInterface::OnMouseDown(int x, int y) {
    if (pauseOpen && pausePanel && pausePanel->shown) {
        for (MenuButton* b : pauseButtons)
            if (b) b->MouseDown(x, y);
    } else if (helpOpen && helpPanel && helpPanel->shown && helpButton) {
        helpButton->MouseDown(x, y);
    }
}

void GameInterface::OnMouseUp(int x, int y) {
    if (pauseOpen && pausePanel && pausePanel->shown) {
        for (int i = 0; i < kPauseButtons; ++i) {
            MenuButton* b = pauseButtons[size_t(i)];
            if (!b || !b->MouseUp(x, y)) continue;
            switch (i) {
            case 0: ToggleEscMenu(); break;
            case 1:
                ToggleEscMenu();
                // The close starts first and the request is only noted. The map and help requests
                // below likewise wait until the pause panel is gone.
                RestartRequest = 1;
                break;
            case 2:
                ToggleEscMenu();
                LevelMapRequested = 1;
                break;
            case 3:
                ToggleEscMenu();
                HelpRequested = 1;
                break;
            case 4:
                pausePanel->BeginClose();
                // Tells UpdatePausePanel to fade out to the menu when the panel has vanished,
                // instead of resuming play.
                QuitAfterClose = 1;
                break;
            }
            PlayOnce(sounds::clickbutton);
        }
    } else if (helpOpen && helpPanel && helpPanel->shown && helpButton) {
        if (helpButton->MouseUp(x, y)) {
            helpPanel->BeginClose();
            PlayOnce(sounds::clickbutton);
        }
    }
}

void GameInterface::OnKeyUp(int vk) {
    if (vk == kVkEnter) OnMouseUp(CursorX, CursorY);
}
