// Drawing the nine screens on their panel: every element at its place plus the panel's offset.
#include "frontend/menu/menu.h"

#include "engine/core/settings.h"
#include "engine/core/timer.h"
#include "frontend/menu/menu_widgets.h"

#include <algorithm>
#include <cstdio>

namespace {

// Draws whichever menu screen is asked for, shifted as one piece so that it can appear away from
// its resting place. DrawScreen turns the requested centre into one offset, draws the panel,
// title, pictures and buttons of that screen, and hands the same offset to the helpers for the
// score table, level line, player list and dialogs. Drawing also changes state: it sets the
// enabled flags of some buttons, advances the caret timer, runs the score name entry and lets the
// controls page capture a key.
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr double kCaretPeriod = 30.0;

std::u16string NameOf(const NameBuffer& name) { return NameText(name); }

}  // namespace

void Menu::DrawTitle(int text, int ox, int oy) {
    const MenuPoint& at = TitlePositions[size_t(text)];
    TitleFont.DrawText(Texts[size_t(text)], at.x + ox, at.y + oy, 1.0, 0, 1, kOpaqueWhite);
}

void Menu::DrawScreen(int screen, int centreX, int centreY) {
    // Element positions belong to an 800 by 600 page whose middle is 400, 300. A centre of 400,
    // 300 therefore gives offset 0, 0, while a centre of 1200, 300 moves the screen 800 to the
    // right.
    const int ox = centreX - 400, oy = centreY - 300;
    const int px = PointerX, py = PointerY;
    // The comparison is exact: at a fade level of 99.9 the screens that pass this value still draw
    // their buttons with glow off.
    const bool steady = MenuFadeLevel == 100.0;
    // Null buttons in a list are skipped by menuw::Draw, so a screen can be drawn even when some
    // of its buttons do not exist.
    auto buttons = [&](std::initializer_list<MenuButton*> list, bool glow) {
        for (MenuButton* b : list) menuw::Draw(b, px, py, ox, oy, glow);
    };
    switch (screen) {
        case kScreenMain:
            menuw::Draw(PanelMedium, ox, oy);
            menuw::Draw(Logo, ox, oy);
            DrawTitle(kTextMainTitle, ox, oy);
            buttons({MainPlay, MainHighscore, MainOptions, MainHelp, MainExit}, steady);
            break;
        case kScreenOptions:
            menuw::Draw(PanelMedium, ox, oy);
            DrawTitle(kTextOptionsTitle, ox, oy);
            menuw::Draw(OptionsPage, ox, oy);
            menuw::Draw(Volume1, ox, oy);
            menuw::Draw(Volume2, ox, oy);
            // The regulators are called directly rather than through a menuw helper, so they need
            // their own null checks.
            if (SoundRegulator) SoundRegulator->Draw(ox, oy);
            if (MusicRegulator) MusicRegulator->Draw(ox, oy);
            menuw::Draw(Depth == 16 ? Bits16 : Bits32, ox, oy);
            menuw::Draw(VSync ? VsyncOn : VsyncOff, ox, oy);
            buttons({ChangeDepth1, ChangeDepth2, OptionOk, OptionCancel, AdvancedOptions}, true);
            break;
        case kScreenHighscores:
            menuw::Draw(PanelMedium, ox, oy);
            DrawTitle(kTextHighscoreTitle, ox, oy);
            // Runs before the table is drawn, so a change it makes to the stored name or the caret
            // shows in this same draw.
            if (!HighscoreEntryClosed) EnterHighscoreName(0);
            DrawHighscoreTable(ox, oy);
            buttons({PrevGame, NextGame, HighscoreOk, ScoreBoard, SendScore}, steady);
            break;
        case kScreenHelp:
            menuw::Draw(PanelMedium, ox, oy);
            DrawTitle(kTextHelpTitle, ox, oy);
            buttons({HelpOk, HelpPrevious, HelpNext}, true);
            if (HelpPage >= 0 && size_t(HelpPage) < HelpPages.size()) menuw::Draw(HelpPages[size_t(HelpPage)], ox, oy);
            break;
        case kScreenQuit:
            menuw::Draw(PanelSmall, ox, oy);
            DrawTitle(kTextExitTitle, ox, oy);
            menuw::Draw(Really, ox, oy);
            buttons({ExitYes, ExitNo}, true);
            break;
        case kScreenLevelMap: {
            menuw::Draw(PanelBig, ox, oy);
            DrawTitle(kTextLevelPreviewTitle1, ox, oy);
            DrawTitle(kTextLevelPreviewTitle2, ox, oy);
            menuw::Draw(PanelLevelPreview, ox, oy);
            buttons({PlayCancel, LevelUp, LevelDown, PlayPackPrevious, PlayPackNext}, steady);
            DrawLevelLine(ox, oy);
            const GameData& d = MenuGameData;
            // Set 0 uses the first picture list and any other value the second. A pack index
            // outside the chosen list draws no picture.
            const std::vector<MenuSurface*>& pictures = PackPictures[size_t(d.ActiveSet == 0 ? 0 : 1)];
            if (d.CurrentPack >= 0 && size_t(d.CurrentPack) < pictures.size())
                menuw::Draw(pictures[size_t(d.CurrentPack)], ox, oy);
            MenuLevelPreview.Draw(ox, oy, 255);
            // The flag is worked out afresh on each draw, before the button itself is drawn, so
            // the button matches the lock state. A value set elsewhere does not outlast the next
            // draw of this screen.
            menuw::SetEnabled(PlayStart, true);
            if (LevelLocked()) {
                menuw::Draw(NotAvailable, ox, oy);
                menuw::SetEnabled(PlayStart, false);
            }
            buttons({PlayStart}, steady);
            break;
        }
        case kScreenPlayers:
            menuw::Draw(PanelMedium, ox, oy);
            DrawTitle(kTextChangeNameTitle, ox, oy);
            buttons({ChangeNew, ChangeOk}, true);
            // Deleting needs at least two profiles; with a single one left the button is disabled.
            menuw::SetEnabled(ChangeDelete, MenuGameData.Profiles.size() > 1);
            buttons({ChangeDelete}, true);
            menuw::Draw(PlayerWindow, ox, oy);
            menuw::Draw(PlayerSelected, ox, oy);
            menuw::Draw(Scrollbar, ox, oy);
            menuw::Draw(Slider, ox, oy);
            buttons({ScrollDown, ScrollUp}, true);
            DrawPlayerList(ox, oy);
            DrawPlayerLine(PlayerChangePos, menuw::Colour(ChangeOk), menuw::Colour(ChangePlayer), ox, oy);
            DrawPlayersDialogs(ox, oy);
            break;
        case kScreenControls:
            menuw::Draw(PanelBig, ox, oy);
            DrawTitle(kTextAditionalTitle, ox, oy);
            // The page takes its keys only while it is drawn (shown or sliding).
            if (MenuControlsPage) MenuControlsPage->CaptureKey();
            menuw::Draw(ControlsPagePicture, ox, oy);
            menuw::Draw(ControlsPageJoystick, ox, oy);
            menuw::Draw(ControlsPageMouse, ox, oy);
            buttons({AdvancedOptionOk, AdvancedOptionCancel, ResetToDefault}, true);
            if (MenuControlsPage) MenuControlsPage->Draw(px, py, ox, oy);
            break;
        case kScreenGameChoice:
            menuw::Draw(PanelSmall, ox, oy);
            DrawTitle(kTextSelectDifTitle, ox, oy);
            buttons({EasyGame, NormalGame, ChangePlayer}, true);
            DrawPlayerLine(PlayerPos, menuw::Colour(ChangePlayer), menuw::Colour(ChangePlayer), ox, oy);
            break;
        default: break;
    }
}

void Menu::DrawHighscoreTable(int ox, int oy) {
    const HighscoreTable& table = MenuGameData.Highscores[size_t(TableShown == 0 ? 0 : 1)];
    const uint32_t colour = menuw::Colour(HighscoreOk);
    // The table on view can differ from the active set, so the caret is allowed only when the
    // shown table is the one of the active set.
    const bool editing = !HighscoreEntryClosed && TableShown == MenuGameData.ActiveSet;
    for (int i = 0; i < kHighscoreEntries; ++i) {
        const int d = 22 * i;
        std::u16string name = NameOf(table[size_t(i)].Name);
        // The underscore goes on the local copy, so the caret is not written into the stored name.
        if (editing && i == HighscoreRow && CaretVisible) name += u'_';
        HighscoreFont.DrawText(name, BestPlayersPos.x + ox, BestPlayersPos.y + d + oy, 1.0, 0, 0, colour);
        char number[16];
        std::snprintf(number, sizeof number, "%d", int(table[size_t(i)].Score));
        const double width = HighscoreFont.GetTextWidthA(1.0, number);
        // Subtracting the width lines the scores up on their right edge: with the edge at 500, a
        // score 40 wide starts at 460 and one 10 wide at 490.
        HighscoreFont.DrawTextA(number, BestScoresPos.x - width + ox, BestScoresPos.y + d + oy, 1.0, 0, 0, colour);
    }
    const std::u16string& set = Texts[size_t(TableShown == 0 ? kTextHighEasyGame : kTextHighNormalGame)];
    HighscoreFont.DrawText(set, 390 + ox, HighscoreDiffNamePosY + oy, 1.0, 0, 1, colour);
}

void Menu::DrawLevelLine(int ox, int oy) {
    const GameData& d = MenuGameData;
    // The vertical offset is added here once, while ox is added in each draw call below.
    const int x = LevelNumPos.x, y = LevelNumPos.y + oy;
    char current[16], total[16];
    // CurrentLevel counts from 0, so 4 prints as "5 ". The trailing space is part of the measured
    // string and parts the number from the next word.
    std::snprintf(current, sizeof current, "%d ", d.CurrentLevel + 1);
    std::snprintf(total, sizeof total, "%d", d.LevelCount(d.CurrentPack));
    const std::u16string& level = Texts[kTextLevel];
    const std::u16string& of = Texts[kTextLevelOf];
    const double w1 = HighscoreFont.GetTextWidth(1.0, level);
    const double w2 = HighscoreFont.GetTextWidthA(1.0, current);
    const double w3 = HighscoreFont.GetTextWidth(1.0, of);
    HighscoreFont.DrawText(level, x + ox, y, 1.0, 0, 0, kOpaqueWhite);
    // Each piece starts where the widths before it end: widths of 50, 20 and 25 put the four
    // pieces at x, x + 50, x + 70 and x + 95.
    HighscoreFont.DrawTextA(current, x + w1 + ox, y, 1.0, 0, 0, kOpaqueWhite);
    HighscoreFont.DrawText(of, x + w1 + w2 + ox, y, 1.0, 0, 0, kOpaqueWhite);
    HighscoreFont.DrawTextA(total, x + w1 + w2 + w3 + ox, y, 1.0, 0, 0, kOpaqueWhite);
}

void Menu::DrawPlayerList(int ox, int oy) {
    const std::vector<PlayerProfile>& profiles = MenuGameData.Profiles;
    // ListEnd is exclusive; the minimum keeps the loop inside the vector when there are fewer
    // profiles than the window can show.
    const int end = std::min(ListEnd, int(profiles.size()));
    // Rows are placed relative to ListFirst: with ListFirst at 3, profile 5 is drawn 44 below the
    // first visible row.
    for (int i = std::max(ListFirst, 0); i < end; ++i)
        HighscoreFont.DrawText(NameOf(profiles[size_t(i)].Name), ListX + 17 + ox, ListTop + 22 * (i - ListFirst) + 128 + oy,
                               1.0, 0, 0, menuw::Colour(ChangeOk));
}

void Menu::DrawPlayerLine(const MenuPoint& at, uint32_t labelColour, uint32_t nameColour, int ox, int oy) {
    const GameData& d = MenuGameData;
    std::u16string name;
    // Without a valid current profile the name stays empty and the label is still drawn.
    if (d.CurrentProfile >= 0 && size_t(d.CurrentProfile) < d.Profiles.size())
        name = NameOf(d.Profiles[size_t(d.CurrentProfile)].Name);
    const std::u16string& label = Texts[kTextPlayer];
    const double wl = HighscoreFont.GetTextWidth(1.0, label);
    const double wn = HighscoreFont.GetTextWidth(1.0, name);
    // Label and name are centred together on at.x: widths of 60 and 100 start the label 80 to the
    // left of it and the name 20 to the left.
    const double x = at.x - (wl + wn) / 2.0 + ox;
    HighscoreFont.DrawText(label, x, at.y + oy, 1.0, 0, 0, labelColour);
    HighscoreFont.DrawText(name, x + wl, at.y + oy, 1.0, 0, 0, nameColour);
}

// The three dialogs are tested independently, so several open flags draw several dialogs, in this
// order. Deletion names the current profile, while the other two name the last profile in the
// list.
void Menu::DrawPlayersDialogs(int ox, int oy) {
    const GameData& d = MenuGameData;
    if (DeleteDialogOpen) {
        menuw::Draw(DelPlayerScreen, ox, oy);
        for (MenuButton* b : {DeleteYes, DeleteNo}) menuw::Draw(b, PointerX, PointerY, ox, oy, true);
        if (d.CurrentProfile >= 0 && size_t(d.CurrentProfile) < d.Profiles.size())
            HighscoreFont.DrawText(NameOf(d.Profiles[size_t(d.CurrentProfile)].Name), 390 + ox, 240 + oy, 1.0, 0, 1,
                                   menuw::Colour(DeleteYes));
    }
    if (NewPlayerDialogOpen && !d.Profiles.empty()) {
        menuw::Draw(NewPlayerScreen, ox, oy);
        menuw::Draw(NewPlayerOk, PointerX, PointerY, ox, oy, true);
        PlayerCaretTimer += UiFrameTime;
        // The caret flips once the summed frame time exceeds 30: with a frame time of 1, that is
        // on the 31st draw. The sum advances only while this dialog is drawn, and CaretVisible is
        // shared with the highscore table.
        if (PlayerCaretTimer > kCaretPeriod) {
            PlayerCaretTimer = 0.0;
            CaretVisible = !CaretVisible;
        }
        std::u16string name = NameOf(d.Profiles.back().Name);
        if (CaretVisible) name += u'_';
        HighscoreFont.DrawText(name, 300 + ox, 260 + oy, 1.0, 0, 0, menuw::Colour(NewPlayerOk));
    }
    // The emptiness test must come first, because back() on an empty vector is undefined.
    if (AlreadyExistsDialogOpen && !d.Profiles.empty()) {
        menuw::Draw(AlreadyExist, ox, oy);
        HighscoreFont.DrawText(NameOf(d.Profiles.back().Name), 390 + ox, 240 + oy, 1.0, 0, 1, menuw::Colour(AlreadyOk));
        menuw::Draw(AlreadyOk, PointerX, PointerY, ox, oy, true);
    }
}
