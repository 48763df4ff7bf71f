// Each of the nine screens as the demo game shows it at rest, and the panel's offset moving every
// element of a screen together.
#include "menu_harness.h"

#include "support/golden.h"

namespace {

using menutest::MenuFixture;

// Draws the menu's screens through the harness and checks them by picture and by button boxes. The
// picture tests set the menu's state by hand or by command, let Show run frames until nothing
// moves, then compare the 800 by 600 frame with a stored image. Show puts the same screen in both
// screen fields and the panel at (400, 300), so it overrides the screen a command chose before it.
// It parks the pointer in the corner after 60 frames and runs two more for the screen to answer.
// The button test reads the boxes directly.
struct Screens : MenuFixture {
    // Shows a screen at rest with the fade done and the pointer out of the way.
    void Show(int screen) {
        M().PreviousScreen = screen;
        M().Screen = screen;
        M().PanelCentre = {400.0, 300.0};
        Frames(60);
        M().PointerX = 790;
        M().PointerY = 590;
        Frames(2);
    }
};

TEST_F(Screens, EachScreenMatchesItsPicture) {
    const struct {
        int screen;
        const char* file;
    } cases[] = {
        {kScreenMain, "menu/screen0_main.png"},         {kScreenOptions, "menu/screen1_options.png"},
        {kScreenHighscores, "menu/screen2_highscores.png"}, {kScreenHelp, "menu/screen3_help.png"},
        {kScreenQuit, "menu/screen4_quit.png"},         {kScreenLevelMap, "menu/screen6_level_map.png"},
        {kScreenPlayers, "menu/screen7_players.png"},   {kScreenControls, "menu/screen8_controls.png"},
        {kScreenGameChoice, "menu/screen9_game_choice.png"},
    };
    // The cases share one menu, so what one screen changes is still there for the next. The trace
    // names the picture that failed, as the loop goes on after a mismatch.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.screen == kScreenLevelMap) {
            // The command and the flag come before Show, which then sets the screen itself and
            // runs the frames with both in effect.
            M().OnCommand(40);
            M().HighscoreEntryClosed = true;
        }
        Show(c.screen);
        EXPECT_TRUE(testsupport::MatchesGolden(c.file, Pixels().data(), 800, 600));
    }
}

TEST_F(Screens, TheNewPlayerDialogShowsTheTypedName) {
    M().Screen = M().PreviousScreen = kScreenPlayers;
    M().OnCommand(17);
    Type(u"ann");
    // Set after typing and before Show, so its 62 frames all run with these values.
    M().CaretVisible = false;
    M().PlayerCaretTimer = -1000.0;  // no caret in the picture
    Show(kScreenPlayers);
    EXPECT_TRUE(testsupport::MatchesGolden("menu/screen7_new_player.png", Pixels().data(), 800, 600));
}

TEST_F(Screens, ThePanelOffsetMovesTheWholeScreen) {
    Show(kScreenMain);
    // A copy, not a reference: the next Frame must not change the picture it is compared with.
    const std::vector<uint32_t> rest = Pixels();
    // The same screen drawn 100 pixels to the right: the background stays, the panel moves.
    M().PanelCentre = {500.0, 300.0};
    // The previous centre follows and the speed is zero, so the panel stands at its new place
    // instead of travelling there. Show cannot be used for this picture, since it puts the centre
    // back to (400, 300).
    M().PreviousPanelCentre = {500.0, 300.0};
    M().PanelSpeed = 0.0;
    Frame();
    const std::vector<uint32_t>& moved = Pixels();
    int same = 0, total = 0;
    // The samples stay inside the medium panel at rest, and the largest x, 669, reads column 769
    // of the moved frame, still in the same row. That makes 69 rows of 78 points, 5382 in all.
    for (int y = 60; y < 540; y += 7)
        for (int x = 130; x < 670; x += 7) {
            ++total;
            // The mask drops the top byte, so only colour is compared.
            if ((rest[size_t(y * 800 + x)] & 0xFFFFFF) == (moved[size_t(y * 800 + x + 100)] & 0xFFFFFF)) ++same;
        }
    // More than 4843 of the 5382 points must agree. The remaining tenth leaves room for points
    // where the still background shows.
    EXPECT_GT(same, total * 9 / 10);
}

TEST_F(Screens, TheButtonsOfAScreenStayOnItsPanelAndApart) {
    Menu& m = M();
    struct Area {
        int left, top, right, bottom;
    };
    // All three rectangles are centred on (400, 300), so they hold only for a panel at rest there.
    const Area small{180, 150, 620, 450}, medium{120, 50, 680, 550}, big{15, 15, 785, 585};
    const struct {
        const char* screen;
        Area panel;
        std::vector<MenuButton*> buttons;
    } cases[] = {
        {"main", medium, {m.MainPlay, m.MainHighscore, m.MainOptions, m.MainHelp, m.MainExit}},
        {"options", medium, {m.ChangeDepth1, m.ChangeDepth2, m.OptionOk, m.OptionCancel, m.AdvancedOptions}},
        {"highscores", medium, {m.PrevGame, m.NextGame, m.HighscoreOk, m.ScoreBoard, m.SendScore}},
        {"help", medium, {m.HelpOk, m.HelpPrevious, m.HelpNext}},
        {"quit", small, {m.ExitYes, m.ExitNo}},
        {"level map", big, {m.PlayCancel, m.LevelUp, m.LevelDown, m.PlayPackPrevious, m.PlayPackNext, m.PlayStart}},
        {"players", medium, {m.ChangeNew, m.ChangeOk, m.ChangeDelete, m.ScrollDown, m.ScrollUp}},
        {"delete dialog", medium, {m.DeleteYes, m.DeleteNo}},
        {"new player dialog", medium, {m.NewPlayerOk}},
        {"name taken dialog", medium, {m.AlreadyOk}},
        {"controls", big, {m.AdvancedOptionOk, m.AdvancedOptionCancel, m.ResetToDefault}},
        {"game choice", small, {m.EasyGame, m.NormalGame, m.ChangePlayer}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            const MenuButton* a = c.buttons[i];
            // A box without width could lie inside the panel and pass the next check while showing
            // nothing.
            EXPECT_GT(a->boxRight - a->boxLeft, 0) << a->text.size();
            EXPECT_TRUE(a->boxLeft >= c.panel.left && a->boxRight <= c.panel.right && a->boxTop >= c.panel.top &&
                        a->boxBottom <= c.panel.bottom)
                << "button " << i << " leaves its panel";
            // Starting at i + 1 tests each pair once: six buttons give 15 pairs.
            for (size_t j = i + 1; j < c.buttons.size(); ++j) {
                const MenuButton* b = c.buttons[j];
                // One free side is enough, and boxes that share an edge count as apart.
                const bool apart = a->boxRight <= b->boxLeft || b->boxRight <= a->boxLeft || a->boxBottom <= b->boxTop ||
                                   b->boxBottom <= a->boxTop;
                EXPECT_TRUE(apart) << "buttons " << i << " and " << j;
            }
        }
    }
    // The level map's buttons keep off the preview field, which a press starts the level in.
    for (MenuButton* b : {m.PlayCancel, m.LevelUp, m.LevelDown, m.PlayPackPrevious, m.PlayPackNext, m.PlayStart}) {
        const LevelPreview& p = m.MenuLevelPreview;
        // The field is 400 by 300 pixels from the preview's own position. Touching its edge is
        // allowed.
        const bool apart = b->boxRight <= p.LevPosX || b->boxLeft >= p.LevPosX + 400 || b->boxBottom <= p.LevPosY ||
                           b->boxTop >= p.LevPosY + 300;
        EXPECT_TRUE(apart);
    }
}

// All nine screens on one sheet, a third of their size each.
TEST_F(Screens, TheContactSheetShowsEveryScreen) {
    std::vector<uint32_t> sheet(800 * 600, 0xFF000000u);
    const int screens[] = {kScreenMain,    kScreenOptions, kScreenHighscores, kScreenHelp,      kScreenQuit,
                           kScreenLevelMap, kScreenPlayers, kScreenControls,   kScreenGameChoice};
    for (int k = 0; k < 9; ++k) {
        if (screens[k] == kScreenLevelMap) {
            M().OnCommand(40);
            M().HighscoreEntryClosed = true;
        }
        Show(screens[k]);
        const std::vector<uint32_t>& frame = Pixels();
        // Three columns of 266 make 798 pixels, and the added 1 leaves one black column on each
        // side. Screen k = 5 goes to column 2, row 1, at (533, 200).
        const int ox = (k % 3) * 266 + 1, oy = (k / 3) * 200;
        // Takes every third pixel without averaging. The last one read is (795, 597), inside the
        // frame.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 266; ++x) sheet[size_t((oy + y) * 800 + ox + x)] = frame[size_t(y * 3 * 800 + x * 3)];
    }
    EXPECT_TRUE(testsupport::MatchesGolden("menu/contact_sheet.png", sheet.data(), 800, 600));
}

}  // namespace
