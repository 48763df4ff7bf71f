// The players screen's list, slider and dialogs, the new highscore and the typing of names.
#include "frontend/menu/menu.h"

#include "engine/core/timer.h"
#include "engine/uini/uini.h"
#include "frontend/menu/menu_layout.h"
#include "frontend/menu/menu_sounds.h"
#include "frontend/menu/menu_widgets.h"
#include "game/world/game_globals.h"

#include <algorithm>

using frontend::MenuSound;
using frontend::PlayMenuSound;

namespace {

// Runs the players screen's list and dialogs, and the typing of names for new players and
// highscores. The list shows the profiles from ListFirst up to, but not including, ListEnd, so
// code that changes CurrentProfile must also keep that window, the highlight and the slider in
// step. A new player's profile already stands last in Profiles while its name is typed, and
// FinishNewPlayer decides whether it stays. Both kinds of name go through EditName, which enforces
// length and width.
constexpr int kRowSpacing = 22;
constexpr int kVisibleRows = 4;
constexpr double kNameWidthLimit = 190.0;
constexpr double kCaretPeriod = 30.0;

// An empty name is blank too. Only the ordinary space counts as blank.
bool IsBlank(const NameBuffer& name) {
    for (size_t i = 0; i < NameLength(name); ++i)
        if (name[i] != u' ') return false;
    return true;
}

// Compares just the used length, so anything behind the terminator is ignored. Upper and lower
// case differ.
bool SameName(const NameBuffer& a, const NameBuffer& b) {
    const size_t n = NameLength(a);
    return n == NameLength(b) && std::equal(a.begin(), a.begin() + long(n), b.begin());
}

// Each name field passes its own timer, while both share the visible flag.
void BlinkCaret(double& timer, bool& visible) {
    timer += UiFrameTime;
    if (timer > kCaretPeriod) {
        timer = 0.0;
        visible = !visible;
    }
}

}  // namespace

// The reverse of the drag in UpdateDrag: with a travel of 90 and four profiles, index 2 sits 60
// below SliderMin. A single profile is handled first, since count - 1 would divide by zero.
void Menu::PlaceSlider() {
    const int count = int(MenuGameData.Profiles.size());
    if (count <= 1) {
        menuw::SetY(Slider, SliderMin);
        return;
    }
    menuw::SetY(Slider, SliderMin + double(SliderMax - SliderMin) / double(count - 1) * MenuGameData.CurrentProfile);
}

void Menu::PlaceHighlightAndSlider() {
    menuw::SetY(PlayerSelected, ListTop + kRowSpacing * (MenuGameData.CurrentProfile - ListFirst));
    PlaceSlider();
}

// Rebuilds the window from the selection alone, putting index 4 and above on the bottom row: of
// ten profiles with 6 current, rows 3 to 6 show. An index outside the list becomes 0.
void Menu::PlacePlayerList() {
    GameData& d = MenuGameData;
    const int count = int(d.Profiles.size());
    if (d.CurrentProfile < 0 || d.CurrentProfile >= count) d.CurrentProfile = 0;
    ListEnd = d.CurrentProfile >= kVisibleRows ? d.CurrentProfile + 1 : kVisibleRows;
    ListEnd = std::min(ListEnd, count);
    ListFirst = std::max(ListEnd - kVisibleRows, 0);
    PlaceHighlightAndSlider();
}

void Menu::PlayerListPress() {
    const int x = PointerX, y = PointerY;
    GameData& d = MenuGameData;
    // An open dialog takes the whole press, so the list beneath it cannot change.
    if (NewPlayerDialogOpen) {
        menuw::Down(NewPlayerOk, x, y);
        return;
    }
    if (DeleteDialogOpen) {
        menuw::Down(DeleteYes, x, y);
        menuw::Down(DeleteNo, x, y);
        return;
    }
    if (AlreadyExistsDialogOpen) {
        menuw::Down(AlreadyOk, x, y);
        return;
    }
    for (MenuButton* b : {ChangeOk, ChangeNew, ChangeDelete, ScrollDown, ScrollUp}) menuw::Down(b, x, y);
    const int count = int(d.Profiles.size());
    const double sliderX = menuw::X(Slider), sliderY = menuw::Y(Slider);
    if (count > 1 && sliderY + 6 < y && y < sliderY + 23 && sliderX + 5 < x && x < sliderX + 29) {
        SliderDragging = true;
        // The pointer's distance below the knob's top, which UpdateDrag subtracts.
        SliderGrabOffset = int(y - sliderY);
    }
    if (ListTop + 115 < y && y < ListTop + 203 && ListX + 10 < x && x < ListX + 240) {
        if (count == 1) {
            menuw::SetY(PlayerSelected, ListTop);
            menuw::SetY(Slider, SliderMin);
            return;
        }
        // The bounds above allow offsets 116 to 202 from ListTop, so row is 0 to 3; an offset of
        // 140 gives 25 / 22, row 1.
        const int row = (y - ListTop - 115) / kRowSpacing;
        // Rows below the last profile ignore the press.
        if (ListFirst + row < count) {
            d.CurrentProfile = int8_t(ListFirst + row);
            menuw::SetY(PlayerSelected, ListTop + kRowSpacing * row);
            PlaceSlider();
        }
    }
}

void Menu::PlayerListRelease() {
    const int x = PointerX, y = PointerY;
    if (DeleteDialogOpen) {
        if (menuw::Up(DeleteYes, x, y)) OnCommand(19);
        if (menuw::Up(DeleteNo, x, y)) OnCommand(20);
        return;
    }
    if (NewPlayerDialogOpen) {
        if (menuw::Up(NewPlayerOk, x, y)) OnCommand(21);
        return;
    }
    if (AlreadyExistsDialogOpen) {
        if (menuw::Up(AlreadyOk, x, y)) OnCommand(22);
        return;
    }
    if (menuw::Up(ChangeOk, x, y)) OnCommand(16);
    if (menuw::Up(ChangeNew, x, y)) OnCommand(17);
    // Up is called before the count is checked, so the button is released even when the only
    // profile may not be deleted.
    if (menuw::Up(ChangeDelete, x, y) && MenuGameData.Profiles.size() > 1) OnCommand(18);
    if (menuw::Up(ScrollDown, x, y)) OnCommand(23);
    if (menuw::Up(ScrollUp, x, y)) OnCommand(24);
    SliderDragging = false;
}

// A positive direction moves down the list, anything else up. With one profile there is nothing to
// move and no click is heard.
void Menu::ScrollPlayers(int direction) {
    GameData& d = MenuGameData;
    const int count = int(d.Profiles.size());
    if (count <= 1) {
        menuw::SetY(Slider, SliderMin);
        return;
    }
    double highlight = menuw::Y(PlayerSelected);
    if (direction > 0) {
        if (d.CurrentProfile + 1 > count - 1) {
            d.CurrentProfile = int8_t(count - 1);
        } else {
            d.CurrentProfile = int8_t(d.CurrentProfile + 1);
            highlight += kRowSpacing;
        }
        // The highlight stops at the fourth row; from there the window moves instead. With rows 0
        // to 3 shown, going from 3 to 4 makes ListEnd 5 and ListFirst 1.
        menuw::SetY(PlayerSelected, std::min(highlight, double(ListTop + 3 * kRowSpacing)));
        PlaceSlider();
        if (d.CurrentProfile >= ListEnd - 1) ListEnd = d.CurrentProfile + 1;
        ListFirst = std::max(ListEnd - kVisibleRows, 0);
    } else {
        d.CurrentProfile = int8_t(std::max(d.CurrentProfile - 1, 0));
        menuw::SetY(PlayerSelected, std::max(highlight - kRowSpacing, double(ListTop)));
        PlaceSlider();
        if (ListFirst > d.CurrentProfile) ListFirst = d.CurrentProfile;
        ListEnd = std::min(ListFirst + kVisibleRows, count);
    }
    PlayMenuSound(MenuSound::ClickArrow);
}

// The last remaining profile is never removed.
void Menu::DeleteCurrentProfile() {
    GameData& d = MenuGameData;
    if (d.Profiles.size() <= 1) return;
    if (d.CurrentProfile >= 0 && size_t(d.CurrentProfile) < d.Profiles.size())
        d.Profiles.erase(d.Profiles.begin() + d.CurrentProfile);
    const int count = int(d.Profiles.size());
    // Pulls the window back when it reaches past the shortened list: with ListEnd 6 and five
    // profiles left, it becomes 1 to 5.
    if (ListEnd > count) {
        ListEnd = count;
        ListFirst = std::max(count - kVisibleRows, 0);
    }
    // The following profile slides into the deleted one's index; after deleting the last entry,
    // the one before it is selected.
    d.CurrentProfile = int8_t(std::clamp(int(d.CurrentProfile), 0, count - 1));
    menuw::SetY(PlayerSelected, ListTop + kRowSpacing * (d.CurrentProfile - ListFirst));
    if (count == 1) menuw::SetY(Slider, SliderMin);
}

void Menu::FinishNewPlayer() {
    GameData& d = MenuGameData;
    if (!NewPlayerDialogOpen || d.Profiles.size() < 2) return;
    NewPlayerDialogOpen = false;
    SetListButtonsActive(true);
    // A reference into the last profile, so it must not be used after pop_back.
    const NameBuffer& name = d.Profiles.back().Name;
    if (IsBlank(name)) {
        d.Profiles.pop_back();
        return;
    }
    // The bound leaves out the new profile itself, which would always match. On a match the
    // selection is not changed.
    for (size_t i = 0; i + 1 < d.Profiles.size(); ++i) {
        if (SameName(d.Profiles[i].Name, name)) {
            AlreadyExistsDialogOpen = true;
            SetListButtonsActive(false);
            PlayMenuSound(MenuSound::Error);
            return;
        }
    }
    const int count = int(d.Profiles.size());
    d.CurrentProfile = int8_t(count - 1);
    ListEnd = count;
    ListFirst = std::max(count - kVisibleRows, 0);
    PlaceHighlightAndSlider();
    d.CurrentLevel = 0;
    PlayMenuSound(MenuSound::SwitchScreen);
}

void Menu::EditName(NameBuffer& name, int ch) {
    size_t length = NameLength(name);
    if (ch == 8) {
        if (length > 0) name[length - 1] = 0;
        return;
    }
    // Larger values would be cut to another character by the cast to char16_t.
    if (ch <= 0 || ch > 0xFFFF) return;
    if (HighscoreFont.FindGlyph(char16_t(ch)) == kNoGlyph) return;
    // The field keeps its terminator: a full name takes nothing more.
    if (length >= kMaxNameLength) return;
    // The width is measured without the new character, so a name just under the limit still takes
    // one more.
    if (HighscoreFont.GetTextWidth(1.0, std::u16string_view(name.data(), length)) >= kNameWidthLimit) return;
    name[length] = char16_t(ch);
    name[length + 1] = 0;
}

// Edits the last profile, the one being created. Enter runs the same command as NewPlayerOk.
void Menu::EnterPlayerName(int ch) {
    if (!NewPlayerDialogOpen || MenuGameData.Profiles.empty()) return;
    if (ch == 13) {
        OnCommand(21);
        return;
    }
    EditName(MenuGameData.Profiles.back().Name, ch);
    BlinkCaret(PlayerCaretTimer, CaretVisible);
}

// The first call for a new score inserts its row; that call and later ones then edit the row until
// Enter closes the entry.
void Menu::EnterHighscoreName(int ch) {
    GameData& d = MenuGameData;
    if (d.ActiveSet != 0 && d.ActiveSet != 1) return;
    HighscoreTable& table = d.Highscores[size_t(d.ActiveSet)];
    if (HighscoreInsertPending) {
        int row = -1;
        for (int r = 0; r < kHighscoreEntries; ++r) {
            // Equal scores keep their place: 300 entered into 500, 300, 300, 100 lands in the
            // fourth row.
            if (table[size_t(r)].Score < Score) {
                row = r;
                break;
            }
        }
        if (row < 0) {
            HighscoreEntryClosed = true;
            return;
        }
        // Shifts from the bottom up so that each row is copied before it is overwritten; the
        // lowest entry drops out.
        for (int r = kHighscoreEntries - 1; r > row; --r) table[size_t(r)] = table[size_t(r - 1)];
        table[size_t(row)].Score = Score;
        table[size_t(row)].Name = (d.CurrentProfile >= 0 && size_t(d.CurrentProfile) < d.Profiles.size())
                                      ? d.Profiles[size_t(d.CurrentProfile)].Name
                                      : NameBuffer{};
        // The score now belongs to the table. Paging between the tables stays off until Enter
        // closes the entry.
        Score = 0;
        menuw::SetEnabled(PrevGame, false);
        menuw::SetEnabled(NextGame, false);
        HighscoreRow = row;
        HighscoreInsertPending = false;
    }
    HighscoreEntry& entry = table[size_t(std::clamp(HighscoreRow, 0, kHighscoreEntries - 1))];
    if (ch == 13) {
        if (IsBlank(entry.Name)) {
            char16_t anonymous[kNameUnits] = {};
            // A blank name is replaced by the table's text, or by PLAY when it is missing.
            GetUnicodeProfileString("PlayerName", "Anonymous", u"PLAY", anonymous, kNameUnits, menulayout::kUnistring);
            entry.Name = MakeName(menulayout::TrimLineEnd(anonymous));
        }
        HighscoreEntryClosed = true;
        menuw::SetEnabled(NextGame, true);
        menuw::SetEnabled(PrevGame, true);
        menuw::SetEnabled(SendScore, true);
        // Readies the next score for a row of its own; otherwise its typing would change this one.
        HighscoreInsertPending = true;
        PlacePointerOn(HighscoreOk);
        return;
    }
    EditName(entry.Name, ch);
    BlinkCaret(HighscoreCaretTimer, CaretVisible);
}

void Menu::UnlockAllLevels() {
    GameData& d = MenuGameData;
    if (d.CurrentProfile < 0 || size_t(d.CurrentProfile) >= d.Profiles.size()) return;
    PlayerProfile& profile = d.Profiles[size_t(d.CurrentProfile)];
    // A profile records the first hundred packs of each set.
    for (int set = 0; set < 2; ++set) {
        // The smaller size bounds the loop, so neither list is overrun.
        const size_t packs = std::min(d.Packs[size_t(set)].size(), profile.BestLevel[size_t(set)].size());
        for (size_t i = 0; i < packs; ++i) profile.BestLevel[size_t(set)][i] = kAllLevelsOpen;
    }
}
