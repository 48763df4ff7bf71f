// Every action of the menu as a numbered command, and the level map's arrows.
#include "frontend/menu/menu.h"

#include "engine/core/handover.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/sound/sound.h"
#include "frontend/gamedata/frontend_globals.h"
#include "frontend/gamedata/key_bindings.h"
#include "frontend/menu/menu_commands.h"
#include "frontend/menu/menu_sounds.h"
#include "frontend/menu/menu_widgets.h"
#include "platform/os/ini.h"

#include <algorithm>
#include <cctype>

using frontend::MenuSound;
using frontend::PlayMenuSound;

namespace {

// With a music object the change goes through it. Without one only the MusicVolume setting is
// written, clamped to 0..100, so -5 becomes 0 and 130 becomes 100.
void SetMusicVolumeNow(int percent) {
    if (::Music) ::Music->SetMusicVolume(percent);
    else MusicVolume = std::clamp(percent, 0, 100);
}

// Anything outside 0..100 becomes full volume, unlike the music's clamp: -5 gives 100 here, not 0.
void SetSoundVolumeNow(int percent) { SoundVolume = (percent < 0 || percent > 100) ? 100 : percent; }

bool IsWebAddress(const std::string& text) {
    std::string lower(text);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace

// Moves the pointer to the button's centre in NavigationMode; otherwise the pointer stays where
// the mouse left it. A null button is ignored.
void Menu::PointerTo(const MenuButton* button) {
    if (!NavigationMode || !button) return;
    const MenuPoint centre = menuw::Center(button);
    PointerX = centre.x;
    PointerY = centre.y;
}

// The old screen must be stored before Screen is overwritten: while the new panel slides in, Frame
// draws PreviousScreen at PreviousPanelCentre beside it.
void Menu::ScreenChange(int screen) {
    PreviousScreen = Screen;
    Screen = screen;
    StartPanelSlide();
}

// Hands the preview the layers and world of the level now current in MenuGameData, so it has to
// run after the pack or level has changed, not before.
void Menu::RefreshPreview() {
    menuw::ShowLevel(MenuLevelPreview, MenuGameData.GetTileLayer(), MenuGameData.GetGemLayer(),
                     MenuGameData.GetWorld());
}

// Answers 0 when there is no valid current profile, when the pack lies beyond the kProgressPacks
// that progress is kept for, or when the set is neither 0 nor 1. Callers can then treat the result
// as a level index: 0 leaves just the first level open.
int Menu::BestLevelOf(int pack) const {
    const GameData& d = MenuGameData;
    if (d.CurrentProfile < 0 || size_t(d.CurrentProfile) >= d.Profiles.size()) return 0;
    if (pack < 0 || size_t(pack) >= kProgressPacks || (d.ActiveSet != 0 && d.ActiveSet != 1)) return 0;
    return d.Profiles[size_t(d.CurrentProfile)].BestLevel[size_t(d.ActiveSet)][size_t(pack)];
}

// Searches downwards from the pack before the given one for a pack that has levels, and gives -1
// when there is none. The start is capped by the list: pack 5 in a list of 3 begins at index 2.
int Menu::PreviousPlayablePack(int pack) const {
    for (int p = std::min(pack, int(MenuGameData.ActivePacks.size())) - 1; p >= 0; --p)
        if (!MenuGameData.ActivePacks[size_t(p)].empty()) return p;
    return -1;
}

bool Menu::LevelLocked() const {
    const GameData& d = MenuGameData;
    if (d.LevelCount(d.CurrentPack) == 0) return true;  // nothing to play in an empty or unreadable pack
    // Levels count from 0 and the best level itself is open: with a best of 3, level 3 may start
    // and level 4 is locked. Compared as unsigned, a negative CurrentLevel becomes huge and counts
    // as locked.
    return unsigned(BestLevelOf(d.CurrentPack)) < unsigned(d.CurrentLevel);
}

// Opens the level map on one of the two pack sets. The set is switched first, since the level
// counts, the last pack and the best level read afterwards all depend on it. The preview and the
// arrows follow once pack and level are settled.
void Menu::SelectSet(int set) {
    GameData& d = MenuGameData;
    PointerTo(PlayStart);
    ScreenChange(kScreenLevelMap);
    d.SelectPackSet(set);
    // The highscore table shown follows the chosen set until commands 42 and 43 turn it.
    TableShown = set;
    // The pack and level of the other set mean nothing here.
    if (d.LevelCount(d.CurrentPack) == 0) {
        // Pack 0 is preferred, then the next one with levels. If the search finds none, its
        // negative answer is raised to 0 so that CurrentPack remains a valid kind of index.
        const int first = d.LevelCount(0) > 0 ? 0 : d.NextPlayablePack(0);
        d.CurrentPack = std::max(first, 0);
        d.CurrentLevel = 0;
    } else if (d.CurrentLevel >= d.LevelCount(d.CurrentPack)) {
        d.CurrentLevel = 0;
    }
    // The pack this player last started in this set, as HandOverToPlay stored it; without a valid
    // profile it stays 0.
    int lastPack = 0;
    if (d.CurrentProfile >= 0 && size_t(d.CurrentProfile) < d.Profiles.size())
        lastPack = d.Profiles[size_t(d.CurrentProfile)].LastPack[size_t(d.ActiveSet)];
    d.SetCurrentLevel(lastPack, 0);
    // CurrentPack is read again here, so the best level is looked up for whichever pack the call
    // before left current.
    d.SetCurrentLevel(d.CurrentPack, BestLevelOf(d.CurrentPack));
    RefreshPreview();
    UpdateLevelMapButtons();
    PlayMenuSound(MenuSound::SwitchScreen);
}

// Goes to the nearest pack with levels in the given direction and selects the player's best level
// there. With no such pack the current one stays, but its level still returns to the best one.
void Menu::StepPack(int direction) {
    GameData& d = MenuGameData;
    // Packs that could not be read are stepped over.
    const int target = direction > 0 ? d.NextPlayablePack(d.CurrentPack) : PreviousPlayablePack(d.CurrentPack);
    if (target >= 0) d.SetCurrentLevel(target, 0);
    d.SetCurrentLevel(d.CurrentPack, BestLevelOf(d.CurrentPack));
    UpdateLevelMapButtons();
    RefreshPreview();
    PlayMenuSound(MenuSound::ClickButton);
}

// Enables all four arrows first and then disables those that lead nowhere, so nothing remains from
// the pack or level shown before. It must run after every change of either.
void Menu::UpdateLevelMapButtons() {
    const GameData& d = MenuGameData;
    for (MenuButton* b : {PlayPackPrevious, PlayPackNext, LevelUp, LevelDown}) menuw::SetEnabled(b, true);
    if (PreviousPlayablePack(d.CurrentPack) < 0) menuw::SetEnabled(PlayPackPrevious, false);
    if (d.IsLastPack() || d.NextPlayablePack(d.CurrentPack) < 0) menuw::SetEnabled(PlayPackNext, false);
    if (d.IsFirstLevel()) menuw::SetEnabled(LevelDown, false);
    if (d.IsLastLevel() || d.LevelCount(d.CurrentPack) == 0) menuw::SetEnabled(LevelUp, false);
}

// Switches the player list's own buttons off while a dialog lies over it and on again when the
// dialog closes, so that the list cannot change underneath.
void Menu::SetListButtonsActive(bool active) {
    for (MenuButton* b : {ChangeDelete, ChangeOk, ChangeNew, ScrollUp, ScrollDown}) menuw::SetActive(b, active);
}

// Runs one numbered command; unknown numbers do nothing. Once a level start has begun the fade,
// further commands are dropped, so screen, profile and pack stay as they were until HandOverToPlay
// uses them.
void Menu::OnCommand(int command) {
    if (FadingOut) return;
    GameData& d = MenuGameData;
    switch (command) {
        case 0:
            WorldIndex = d.GetWorld();
            PointerTo(NormalGame);
            ScreenChange(kScreenGameChoice);
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 2:
            ScreenChange(kScreenHighscores);
            PointerTo(HighscoreOk);
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 3:
            ScreenChange(kScreenOptions);
            PointerTo(OptionOk);
            // Knob positions and volumes are both kept, because command 9 restores the two
            // separately.
            SavedMusicPercent = menuw::Percent(MusicRegulator);
            SavedSoundPercent = menuw::Percent(SoundRegulator);
            savedMusicVolume_ = MusicVolume;
            savedSoundVolume_ = SoundVolume;
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 4:
            ScreenChange(kScreenHelp);
            PointerTo(HelpOk);
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 5:
            ScreenChange(kScreenQuit);
            PointerTo(ExitNo);
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 6:
            HelpPage = 0;
            StartPanelSlide();
            menuw::SetEnabled(HelpPrevious, false);
            menuw::SetEnabled(HelpNext, true);
            // A name entry still open is finished before the screen is left. The test reads
            // Screen, so it has to come before Screen is set to the main one.
            if (!HighscoreEntryClosed && Screen == kScreenHighscores) EnterHighscoreName(13);
            PointerTo(MainPlay);
            PreviousScreen = Screen;
            Screen = kScreenMain;
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 7:
            PlayMenuSound(MenuSound::ClickButton);
            if (frontend::RequestQuit) frontend::RequestQuit();
            break;
        case 8:
            ScreenChange(kScreenMain);
            PointerTo(MainPlay);
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 9:
            menuw::SetPercent(SoundRegulator, SavedSoundPercent);
            menuw::SetPercent(MusicRegulator, SavedMusicPercent);
            UpdateRegulatorColours();
            // The volumes of the screen's start exactly, not as read back from the knobs' pixels.
            SetMusicVolumeNow(savedMusicVolume_);
            SetSoundVolumeNow(savedSoundVolume_);
            ScreenChange(kScreenMain);
            PointerTo(MainPlay);
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 10:
            // A locked level cannot start, however the command arrives (keys queued between frames
            // come before the level map's next drawing).
            if (LevelLocked()) break;
            // Starts the fade that Frame runs down by 3 * UiFrameTime a frame until
            // HandOverToPlay. With a frame time of 1 that takes 34 frames: after 33 the level is
            // 1, and the next step passes 0.
            InputEnabled = false;
            FadingOut = true;
            MenuFadeLevel = 100.0;
            HighscoreEntryClosed = false;
            WorldIndex = d.GetWorld();
            PlayMenuSound(MenuSound::ClickButton);
            break;
        case 11:
            --HelpPage;
            // Going back from page 1 gives 0, which disables HelpPrevious; the clamp also catches
            // a command that arrives on page 0.
            if (HelpPage <= 0) {
                HelpPage = 0;
                menuw::SetEnabled(HelpPrevious, false);
            }
            menuw::SetEnabled(HelpNext, true);
            PlayMenuSound(MenuSound::ClickArrow);
            break;
        case 12:
            ++HelpPage;
            // With 5 pages the last index is 4, so stepping on from page 3 disables HelpNext. The
            // max keeps the index from going negative if no pages are loaded.
            if (HelpPage >= HelpPageCount - 1) {
                HelpPage = std::max(HelpPageCount - 1, 0);
                menuw::SetEnabled(HelpNext, false);
            }
            menuw::SetEnabled(HelpPrevious, true);
            PlayMenuSound(MenuSound::ClickArrow);
            break;
        case 15:
            PlayMenuSound(MenuSound::SwitchScreen);
            ScreenChange(kScreenPlayers);
            break;
        case 16:
            ScreenChange(kScreenGameChoice);
            PointerTo(NormalGame);
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 17:
            if (!d.CanAddProfile()) {
                // The store keeps the current player in a signed byte: 127 players at most.
                PlayMenuSound(MenuSound::Error);
                break;
            }
            // The new profile is provisional and sits at the end of the list. Command 22 and
            // DropPendingProfile rely on that place when they remove it with pop_back.
            d.Profiles.push_back(PlayerProfile{});
            NewPlayerDialogOpen = true;
            SetListButtonsActive(false);
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 18:
            // The last remaining player cannot be deleted; other code here also keeps at least one
            // profile in the list.
            if (d.Profiles.size() <= 1) break;
            DeleteDialogOpen = true;
            SetListButtonsActive(false);
            PlayMenuSound(MenuSound::Error);
            break;
        case 19:
            // Without the open dialog nothing is deleted, so a stray or repeated command cannot
            // remove a further player. After the deletion the case runs on into 20, which closes
            // the dialog.
            if (!DeleteDialogOpen) break;
            DeleteCurrentProfile();
            [[fallthrough]];
        case 20:
            DeleteDialogOpen = false;
            SetListButtonsActive(true);
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 21: FinishNewPlayer(); break;
        case 22:
            if (!AlreadyExistsDialogOpen) break;
            SetListButtonsActive(true);
            // The refused name's profile is taken off the end again, but a list of one is left
            // alone.
            if (d.Profiles.size() > 1) d.Profiles.pop_back();
            AlreadyExistsDialogOpen = false;
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 23: ScrollPlayers(+1); break;
        case 24: ScrollPlayers(-1); break;
        case 28:
            PointerTo(AdvancedOptionOk);
            ScreenChange(kScreenControls);
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 30:
            PlayMenuSound(MenuSound::ClickButton);
            if (!frontend::OpenWithShell || !frontend::OpenWithShell("Data\\Highscore.html"))
                Log::Write(AppLog, "Menu -> the highscore page could not be opened\n");
            break;
        case kCommandScoreBoard: {
            PlayMenuSound(MenuSound::ClickButton);
            // A missing entry reads as "0", which is not a web address, so nothing opens unless
            // one is configured. Longer texts are cut to 255 characters.
            const std::string address =
                platform::GetProfileString("CONFIG", "ScoreBoard", "0", DataFolder + "config.ini").substr(0, 255);
            // Only a web address is handed to the desktop: any other text could name a program.
            if (!IsWebAddress(address)) {
                Log::Write(AppLog, "Menu -> ScoreBoard is not a web address; nothing opened\n");
            } else if (!frontend::OpenWithShell || !frontend::OpenWithShell(address)) {
                Log::Write(AppLog, "Menu -> the score board could not be opened\n");
            }
            break;
        }
        case 35:
            // The bindings not saved are dropped.
            if (MenuControlsPage) MenuControlsPage->Load();
            PlayMenuSound(MenuSound::ClickButton);
            ScreenChange(kScreenOptions);
            PointerTo(OptionCancel);
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        case 36: {
            if (MenuControlsPage) MenuControlsPage->Save();
            PlayMenuSound(MenuSound::ClickButton);
            const std::string controls = DataFolder + "Controls.ini";
            // Read after Save has run, from the same Controls.ini that Init takes its joystick
            // numbers from.
            ReadControllerButtons(controls, true);
            ScreenChange(kScreenOptions);
            PointerTo(OptionOk);
            PlayMenuSound(MenuSound::SwitchScreen);
            break;
        }
        case 37:
            // Nothing happens, not even a sound, unless the depth is 16 or 32 and the platform
            // callback is set and agrees. The switch is only requested here through the pending
            // flag.
            if ((Depth == 16 || Depth == 32) && frontend::OtherDepthAvailable && frontend::OtherDepthAvailable(Depth)) {
                PlayMenuSound(MenuSound::ClickButton);
                VideoModeSwitchPending = 1;
            }
            break;
        case 38:
            VideoModeSwitchPending = 1;
            VSync = VSync ? 0 : 1;
            // Vsync and depth change together: vsync off at 32 bits becomes vsync on at 16. Any
            // depth other than 32 turns into 32.
            Depth = Depth == 32 ? 16 : 32;
            PlayMenuSound(MenuSound::ClickButton);
            break;
        case 39: SelectSet(0); break;
        case 40: SelectSet(1); break;
        case 42:
            // The two tables form a ring: back from 0 gives -1, which becomes 1; command 43 does
            // the same upwards, where 2 becomes 0.
            if (--TableShown < 0) TableShown = 1;
            PlayMenuSound(MenuSound::ClickArrow);
            break;
        case 43:
            if (++TableShown > 1) TableShown = 0;
            PlayMenuSound(MenuSound::ClickArrow);
            break;
        case 44:
            if (MenuControlsPage) MenuControlsPage->ResetDefaults();
            PlayMenuSound(MenuSound::ClickButton);
            break;
        case 48:
        case 49:
            // Command 49 steps up and 48 down. A failed step is only logged; arrows and preview
            // are refreshed either way.
            if (!d.StepLevel(command == 49)) Log::Write(AppLog, "Menu -> the level could not be changed\n");
            UpdateLevelMapButtons();
            RefreshPreview();
            PlayMenuSound(MenuSound::ClickButton);
            break;
        case 50: StepPack(-1); break;
        case 51: StepPack(+1); break;
        default: break;
    }
}
