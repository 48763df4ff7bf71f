// The menu's input: presses and releases at the pointer, keys and typed characters, the
// controller with its button latch and repeat gate, and the dragged sliders.
#include "frontend/menu/menu.h"

#include "engine/core/handover.h"
#include "engine/input/input.h"
#include "engine/sound/sound.h"
#include "frontend/gamedata/frontend_globals.h"
#include "frontend/menu/menu_sounds.h"
#include "frontend/menu/menu_widgets.h"
#include "platform/os/clock.h"

#include <algorithm>

namespace {

// Turns pointer, key and controller input into button presses and numbered commands, choosing by
// the current Screen. Keys and the controller mostly steer by moving PointerX and PointerY onto a
// button and then calling OnMouseDown and OnMouseUp, so all three kinds of input share one press
// and release route. A button's command runs on release, through OnCommand. PollJoystick finds
// presses and releases by comparing two successive device states, and UpdateDrag moves a held
// slider knob to the pointer, so both depend on being called repeatedly.
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
// The gap must be longer than this: after an action at 1000 ms, a poll at 1150 is still held back
// and one at 1151 acts.
constexpr uint32_t kJoyRepeatMs = 150;

}  // namespace

// The keyboard and stick selection is simply the pointer position, which later Hit, Down and Up
// tests read. A null button leaves the pointer where it is.
void Menu::PlacePointerOn(const MenuButton* button) {
    if (!button) return;
    const MenuPoint centre = menuw::Center(button);
    PointerX = centre.x;
    PointerY = centre.y;
}

// A page that does not exist counts as not capturing. While this is true, the key and controller
// handlers leave the screen's buttons and its exit alone.
bool Menu::ControlsCapturing() const {
    return MenuControlsPage && MenuControlsPage->Capturing;
}

// Takes the state as a parameter so that PollJoystick can ask about the current and the previous
// one alike. The bound uses sizeof, which equals the number of buttons only while each takes one
// byte.
bool Menu::JoyHeld(const platform::JoystickState& state, int button) const {
    // A binding the controller cannot have (Controls.ini is the player's file) is unbound.
    if (button < 0 || button >= int(sizeof state.buttons)) return false;
    // The qualifier matters: platform::kDown is the device's pressed bit, while the plain kDown of
    // this file is the Down arrow's key code.
    return (state.buttons[button] & platform::kDown) != 0;
}

// Keys and the controller pass true for navigation, which is kept in NavigationMode. A press only
// marks the buttons under the pointer; their commands wait for OnMouseUp.
void Menu::OnMouseDown(bool navigation) {
    if (!InputEnabled || MenuLoadPending) return;
    NavigationMode = navigation;
    const int x = PointerX, y = PointerY;
    auto press = [x, y](std::initializer_list<MenuButton*> buttons) {
        for (MenuButton* b : buttons) menuw::Down(b, x, y);
    };
    switch (Screen) {
        case kScreenMain: press({MainPlay, MainHighscore, MainOptions, MainHelp, MainExit}); break;
        case kScreenOptions:
            press({OptionOk, OptionCancel, AdvancedOptions, ChangeDepth1, ChangeDepth2});
            // The knobs are only offered the press here. UpdateDrag moves them while they report
            // Dragging, and OnMouseUp ends the drag.
            if (SoundRegulator) SoundRegulator->HitTest(x, y);
            if (MusicRegulator) MusicRegulator->HitTest(x, y);
            break;
        case kScreenHighscores: press({HighscoreOk, PrevGame, NextGame, SendScore}); break;
        case kScreenHelp: press({HelpOk, HelpPrevious, HelpNext}); break;
        case kScreenQuit: press({ExitYes, ExitNo}); break;
        case kScreenLevelMap:
            if (menuw::Enabled(PlayStart)) menuw::Down(PlayStart, x, y);
            // The preview acts on the press, not the release, with the same command as PlayStart
            // and only while that button is enabled.
            if (menuw::Enabled(PlayStart) && menuw::InPreviewField(MenuLevelPreview, x, y)) OnCommand(10);
            press({PlayCancel, LevelUp, LevelDown, PlayPackPrevious, PlayPackNext});
            break;
        case kScreenPlayers: PlayerListPress(); break;
        case kScreenControls:
            press({AdvancedOptionCancel, AdvancedOptionOk, ResetToDefault});
            if (MenuControlsPage) MenuControlsPage->HitTest(x, y, true);
            break;
        case kScreenGameChoice: press({EasyGame, NormalGame, ChangePlayer}); break;
        default: break;
    }
}

void Menu::OnMouseUp() {
    if (!InputEnabled) return;
    // The position is copied before any command runs, so every button is tested against the same
    // point even if a command moves the pointer.
    const int x = PointerX, y = PointerY;
    // Every button of the screen is released, in order; each click runs its command at once.
    auto release = [this, x, y](std::initializer_list<std::pair<MenuButton*, int>> buttons) {
        for (const auto& [button, command] : buttons)
            if (menuw::Up(button, x, y)) OnCommand(command);
    };
    // Screen is read once here, so a command that changes it does not keep the old screen's
    // remaining buttons from being released.
    switch (Screen) {
        case kScreenMain:
            release({{MainPlay, 0}, {MainHighscore, 2}, {MainOptions, 3}, {MainHelp, 4}, {MainExit, 5}});
            break;
        case kScreenOptions:
            release({{OptionOk, 8}, {OptionCancel, 9}, {AdvancedOptions, 28}, {ChangeDepth1, 37}, {ChangeDepth2, 37}});
            // Must come before StopDragging, after which the knob would no longer report a drag.
            // Letting go of the music knob plays nothing.
            if (menuw::Dragging(SoundRegulator)) frontend::PlayMenuSound(frontend::MenuSound::ActivateButton);
            // The edges themselves do not count: with the corner at 100, columns 101 to 119 are
            // inside.
            if (VsyncHotSpot.x < x && x < VsyncHotSpot.x + 20 && VsyncHotSpot.y < y && y < VsyncHotSpot.y + 20)
                OnCommand(38);
            menuw::StopDragging(SoundRegulator);
            menuw::StopDragging(MusicRegulator);
            break;
        case kScreenHighscores:
            release({{HighscoreOk, 6}, {PrevGame, 42}, {NextGame, 43}});
            if (menuw::Enabled(SendScore) && menuw::Up(SendScore, x, y)) {
                // Sending while the name is still being typed first closes the entry as Enter
                // would, so a blank name is filled in before command 30 runs.
                if (!HighscoreEntryClosed) EnterHighscoreName(kEnter);
                OnCommand(30);
            }
            // The score board's button is shown without a command.
            menuw::Up(ScoreBoard, x, y);
            break;
        case kScreenHelp: release({{HelpOk, 6}, {HelpPrevious, 11}, {HelpNext, 12}}); break;
        case kScreenQuit: release({{ExitYes, 7}, {ExitNo, 6}}); break;
        case kScreenLevelMap:
            release({{PlayStart, 10}, {PlayCancel, 6}, {LevelUp, 48}, {LevelDown, 49}, {PlayPackPrevious, 50},
                     {PlayPackNext, 51}});
            break;
        case kScreenPlayers: PlayerListRelease(); break;
        case kScreenControls:
            release({{AdvancedOptionCancel, 35}, {AdvancedOptionOk, 36}, {ResetToDefault, 44}});
            if (MenuControlsPage) MenuControlsPage->OnMouseUp(x, y);
            break;
        case kScreenGameChoice: release({{EasyGame, 39}, {NormalGame, 40}, {ChangePlayer, 15}}); break;
        default: break;
    }
}

// Shared by OnKeyDown and PollJoystick so that arrows and stick move the pointer alike. For a
// screen without two choices it returns false and leaves out untouched, so callers must test the
// result.
bool Menu::ChoicesOf(int screen, TwoChoices& out) const {
    switch (screen) {
        case kScreenOptions: out = {kLeft, OptionOk, kRight, OptionCancel}; return true;
        case kScreenQuit: out = {kLeft, ExitYes, kRight, ExitNo}; return true;
        case kScreenLevelMap: out = {kLeft, PlayStart, kRight, PlayCancel}; return true;
        case kScreenControls: out = {kLeft, AdvancedOptionOk, kRight, AdvancedOptionCancel}; return true;
        case kScreenGameChoice: out = {kUp, EasyGame, kDown, NormalGame}; return true;
        default: return false;
    }
}

// The press half of a key: Enter presses at the pointer and arrows move the pointer. OnKeyUp
// supplies the release that runs the command.
void Menu::OnKeyDown(int key, bool isCharacter) {
    if (!InputEnabled || MenuLoadPending) return;
    NavigationMode = true;
    // Only the low 16 bits hold the code: 0x1000D becomes 13 and is taken as Enter.
    const int code = key & 0xFFFF;
    const int x = PointerX, y = PointerY;
    // Screens with two choices: Enter presses what the pointer is on, two keys put it on either.
    auto pressOrChoose = [&] {
        TwoChoices c{};
        if (!ChoicesOf(Screen, c)) return;
        if (code == kEnter) OnMouseDown(true);
        else if (code == c.firstKey) PlacePointerOn(c.first);
        else if (code == c.secondKey) PlacePointerOn(c.second);
    };
    switch (Screen) {
        case kScreenMain:
            if (code == kEnter) OnMouseDown(true);
            else if (code == kUp) {
                // The button under the pointer is the current choice. The list does not wrap: Up
                // on MainPlay stays there, and a pointer on none of the buttons also goes to
                // MainPlay.
                if (menuw::Hit(MainExit, x, y)) PlacePointerOn(MainHelp);
                else if (menuw::Hit(MainHelp, x, y)) PlacePointerOn(MainOptions);
                else if (menuw::Hit(MainOptions, x, y)) PlacePointerOn(MainHighscore);
                else PlacePointerOn(MainPlay);
            } else if (code == kDown) {
                // Mirrors Up, so a pointer on none of the buttons goes to MainExit.
                if (menuw::Hit(MainPlay, x, y)) PlacePointerOn(MainHighscore);
                else if (menuw::Hit(MainHighscore, x, y)) PlacePointerOn(MainOptions);
                else if (menuw::Hit(MainOptions, x, y)) PlacePointerOn(MainHelp);
                else PlacePointerOn(MainExit);
            }
            break;
        case kScreenOptions: pressOrChoose(); break;
        case kScreenHighscores:
            // isCharacter is needed because key codes and characters overlap: 37 is both the Left
            // arrow and the percent sign. Enter typed as a character closes the entry, while other
            // characters edit the name.
            if (isCharacter && !HighscoreEntryClosed) EnterHighscoreName(code);
            else if (code == kEnter) OnMouseDown(true);
            break;
        case kScreenHelp:
            if (code == kEnter) OnMouseDown(true);
            break;
        case kScreenQuit: pressOrChoose(); break;
        case kScreenLevelMap: pressOrChoose(); break;
        case kScreenPlayers:
            if (isCharacter && NewPlayerDialogOpen) EnterPlayerName(code);
            else if (code == kEnter) OnMouseDown(true);
            break;
        case kScreenControls:
            // While a control is being captured, Enter and the arrows must not press buttons or
            // move the pointer.
            if (!ControlsCapturing()) pressOrChoose();
            break;
        case kScreenGameChoice: pressOrChoose(); break;
        default: break;
    }
}

// Enter releases what OnKeyDown pressed. Escape first releases at the pointer, then runs the
// screen's leaving command, which for the options and controls is that of their cancel button.
void Menu::OnKeyUp(int key) {
    if (!InputEnabled || MenuLoadPending || Screen > kScreenGameChoice) return;
    const int code = key & 0xFFFF;
    switch (Screen) {
        case kScreenMain:
            if (code == kEnter) OnMouseUp();
            break;
        case kScreenOptions:
            if (code == kEnter) OnMouseUp();
            else if (code == kEscape) OnMouseUp(), OnCommand(9);
            break;
        case kScreenHighscores:
            // Once the name entry is closed, Enter goes to HighscoreOk wherever the pointer was.
            // Escape below leaves the screen even during the entry.
            if (code == kEnter && HighscoreEntryClosed) {
                PlacePointerOn(HighscoreOk);
                OnMouseUp();
            } else if (code == kEscape) {
                OnMouseUp();
                OnCommand(6);
            }
            break;
        case kScreenHelp:
            if (code == kEnter || code == kEscape) {
                // The whole click is made here, because the earlier Enter press went to whatever
                // was under the pointer and Escape pressed nothing.
                PlacePointerOn(HelpOk);
                OnMouseDown(true);
                OnMouseUp();
            } else if (code == kLeft) {
                // Runs the same command as the HelpPrevious button, then returns the pointer to
                // HelpOk; Right does so for HelpNext.
                OnCommand(11);
                PlacePointerOn(HelpOk);
            } else if (code == kRight) {
                OnCommand(12);
                PlacePointerOn(HelpOk);
            }
            break;
        case kScreenQuit:
        case kScreenLevelMap:
        case kScreenGameChoice:
            if (code == kEnter) OnMouseUp();
            else if (code == kEscape) OnMouseUp(), OnCommand(6);
            break;
        case kScreenPlayers:
            if (code == kEnter && !NewPlayerDialogOpen) OnMouseUp();
            else if (code == kEscape && !NewPlayerDialogOpen && !DeleteDialogOpen && !AlreadyExistsDialogOpen)
                OnMouseUp(), OnCommand(16);
            break;
        case kScreenControls:
            if (ControlsCapturing()) break;
            if (code == kEnter) OnMouseUp();
            else if (code == kEscape) OnMouseUp(), OnCommand(35);
            break;
        default: break;
    }
}

// Releases are handled first, ahead of the latch and the repeat gate, so that neither can swallow
// one. Then at most one of select, back and stick is acted on per call.
void Menu::PollJoystick() {
    if (!pJoystick) return;
    pJoystick->Poll();
    // Must be saved before the new read, or no release could ever be seen.
    PreviousJoyState = JoyState;
    const platform::Status status = pJoystick->GetDeviceState(sizeof JoyState, &JoyState);
    // Acquiring only helps a later poll; this call goes on with what JoyState holds now.
    if (status == platform::kErrNotAcquired) pJoystick->Acquire();

    const bool open = InputEnabled && !MenuLoadPending;
    const bool noDialog = !NewPlayerDialogOpen && !DeleteDialogOpen && !AlreadyExistsDialogOpen;
    // Two bindings act as one select button. It counts as released only when both are up, so
    // letting go of one while holding the other clicks nothing.
    const bool selectHeld = JoyHeld(JoyState, JoyDigLeft) || JoyHeld(JoyState, JoyDigRight);
    const bool selectWasHeld = JoyHeld(PreviousJoyState, JoyDigLeft) || JoyHeld(PreviousJoyState, JoyDigRight);
    const bool backHeld = JoyHeld(JoyState, JoyESC);
    const bool backWasHeld = JoyHeld(PreviousJoyState, JoyESC);

    // The release half of select, matching the press made further down. The case split keeps it
    // from clicking during name entry or control capture.
    if (selectWasHeld && !selectHeld && open) {
        switch (Screen) {
            case kScreenHighscores:
                if (HighscoreEntryClosed) PlacePointerOn(HighscoreOk), OnMouseUp();
                break;
            case kScreenHelp:
                PlacePointerOn(HelpOk);
                OnMouseDown(true);
                OnMouseUp();
                break;
            case kScreenPlayers:
                if (!NewPlayerDialogOpen) OnMouseUp();
                break;
            case kScreenControls:
                if (!ControlsCapturing()) OnMouseUp();
                break;
            default: OnMouseUp(); break;
        }
    }
    // Back does its work on release only. Screens without a case of their own leave by command 6.
    if (backWasHeld && !backHeld && open) {
        switch (Screen) {
            case kScreenMain: break;
            case kScreenOptions: OnMouseUp(), OnCommand(9); break;
            case kScreenHelp:
                PlacePointerOn(HelpOk);
                OnMouseDown(true);
                OnMouseUp();
                break;
            case kScreenPlayers:
                if (noDialog) OnMouseUp(), OnCommand(16);
                break;
            case kScreenControls:
                if (!ControlsCapturing()) OnMouseUp(), OnCommand(35);
                break;
            default: OnMouseUp(), OnCommand(6); break;
        }
    }

    // A button that has acted blocks further presses and the stick until select and back are both
    // up, so holding it gives one action.
    if (JoyButtonLatch && (selectHeld || backHeld)) return;
    JoyButtonLatch = false;

    const uint32_t now = platform::TimeMs();
    // A button pressed during the wait is not lost: the code below tests whether it is held, so a
    // later poll takes it up if it is still down.
    if (JoyRepeatGate && now - JoyLastActionTime <= kJoyRepeatMs) return;
    JoyRepeatGate = false;
    auto armGate = [now] {
        JoyRepeatGate = true;
        JoyLastActionTime = now;
    };

    // During control capture select falls through here without pressing or setting the latch.
    if (selectHeld && !ControlsCapturing()) {
        if (open) {
            NavigationMode = true;
            if (Screen == kScreenHighscores && !HighscoreEntryClosed) EnterHighscoreName(kEnter);
            else if (Screen == kScreenPlayers && NewPlayerDialogOpen) OnCommand(21);
            else OnMouseDown(true);
        }
        // Set even when input is closed, so a button held through a load does not press something
        // once the menu opens.
        JoyButtonLatch = true;
        armGate();
        return;
    }
    if (backHeld) {
        // During name entry the back button types nothing: the names hold no control codes.
        if (open) NavigationMode = true;
        JoyButtonLatch = true;
        armGate();
        return;
    }

    int direction = 0;
    // One direction is chosen per poll, tested in this order: a stick pushed up and left gives Up,
    // one pushed down and right gives Right.
    if (JoyState.y < -JoyMinusY) direction = kUp;
    else if (JoyState.x < -JoyMinusX) direction = kLeft;
    else if (JoyState.x > JoyPlusX) direction = kRight;
    else if (JoyState.y > JoyPlusY) direction = kDown;
    // A centred stick leaves the gate open, so the next push acts without delay.
    if (direction == 0) return;
    if (open) {
        NavigationMode = true;
        switch (Screen) {
            case kScreenMain:
                // The main menu reuses the key handler's stepping through its five buttons;
                // sideways pushes do nothing.
                if (direction == kUp || direction == kDown) OnKeyDown(direction, false);
                break;
            case kScreenOptions:
            case kScreenQuit:
            case kScreenLevelMap:
            case kScreenControls:
            case kScreenGameChoice: {
                TwoChoices c{};
                if (Screen == kScreenControls && ControlsCapturing()) break;
                if (!ChoicesOf(Screen, c)) break;
                if (direction == c.firstKey) PlacePointerOn(c.first);
                if (direction == c.secondKey) PlacePointerOn(c.second);
                break;
            }
            // During name entry the stick types nothing: its codes would arrive as characters.
            default: break;
        }
    }
    // Armed for any push, even one that moved nothing, which limits a held stick to one step per
    // repeat interval.
    armGate();
}

void Menu::UpdateDrag() {
    if (!InputEnabled) return;
    // The volumes follow a knob only while it is held: a knob placed from a volume can read back a
    // percent lower (its pixels round down), and merely showing the screen must not turn it down.
    if (Screen == kScreenOptions && (menuw::Dragging(SoundRegulator) || menuw::Dragging(MusicRegulator))) {
        menuw::DragTo(SoundRegulator, PointerX);
        menuw::DragTo(MusicRegulator, PointerX);
        UpdateRegulatorColours();
        const int music = menuw::Percent(MusicRegulator), sound = menuw::Percent(SoundRegulator);
        if (menuw::Dragging(MusicRegulator)) {
            // With a player object the volume goes through it; without one the value is kept in
            // MusicVolume, limited to 0 to 100.
            if (::Music) ::Music->SetMusicVolume(music);
            else MusicVolume = std::clamp(music, 0, 100);
        }
        if (menuw::Dragging(SoundRegulator)) SoundVolume = std::clamp(sound, 0, 100);
    }
    if (Screen == kScreenPlayers && SliderDragging) {
        const int count = int(MenuGameData.Profiles.size());
        // Subtracting the offset taken at the press keeps the knob at the same distance from the
        // pointer instead of jumping to it.
        const int y = std::clamp(PointerY - SliderGrabOffset, SliderMin, SliderMax);
        menuw::SetY(Slider, y);
        if (count > 1) {
            const double step = double(SliderMax - SliderMin) / double(count - 1);
            // Rounds down: with a travel of 90 and four profiles the step is 30, so 59 gives
            // profile 1, 60 gives 2, and only the very end gives 3.
            const int current = std::clamp(int(double(y - SliderMin) / step), 0, count - 1);
            MenuGameData.CurrentProfile = int8_t(current);
        }
        const int current = MenuGameData.CurrentProfile;
        // The four-row window moves just far enough to show the selection. ListEnd is one past the
        // last row: with ListEnd 5 and profile 6 chosen, the window becomes 3 to 7.
        if (current < ListFirst) {
            ListFirst = current;
            ListEnd = current + 4;
        }
        if (current >= ListEnd) {
            ListFirst = std::max(current - 3, 0);
            ListEnd = ListFirst + 4;
        }
        // The 22 must stay equal to kRowSpacing in menu_players.cpp, or the highlight drifts off
        // its row.
        menuw::SetY(PlayerSelected, ListTop + 22 * (current - ListFirst));
    }
}

void Menu::UpdateRegulatorColours() {
    auto tint = [](MenuSurface* picture, int p) {
        // Blends from green through yellow at 50 to red: 25 percent gives red 127 and green 255,
        // 75 percent gives red 255 and green 128. Blue stays at 55.
        const int red = p >= 50 ? 255 : int(2 * p * 2.55);
        const int green = p <= 50 ? 255 : 255 - int((2 * p - 100) * 2.55);
        menuw::Tint(picture, red, green, 55);
    };
    // Volume1 shows the sound level and Volume2 the music level.
    tint(Volume1, menuw::Percent(SoundRegulator));
    tint(Volume2, menuw::Percent(MusicRegulator));
}
