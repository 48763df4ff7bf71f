// Each of the nine screens as the demo game shows it at rest, and the panel's offset moving every
// element of a screen together.
#include "menu_harness.h"

#include "support/golden.h"

namespace {

using menutest::MenuFixture;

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.screen == kScreenLevelMap) {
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
    M().CaretVisible = false;
    M().PlayerCaretTimer = -1000.0;  // no caret in the picture
    Show(kScreenPlayers);
    EXPECT_TRUE(testsupport::MatchesGolden("menu/screen7_new_player.png", Pixels().data(), 800, 600));
}

TEST_F(Screens, ThePanelOffsetMovesTheWholeScreen) {
    Show(kScreenMain);
    const std::vector<uint32_t> rest = Pixels();
    // The same screen drawn 100 pixels to the right: the background stays, the panel moves.
    M().PanelCentre = {500.0, 300.0};
    M().PreviousPanelCentre = {500.0, 300.0};
    M().PanelSpeed = 0.0;
    Frame();
    const std::vector<uint32_t>& moved = Pixels();
    int same = 0, total = 0;
    for (int y = 60; y < 540; y += 7)
        for (int x = 130; x < 670; x += 7) {
            ++total;
            if ((rest[size_t(y * 800 + x)] & 0xFFFFFF) == (moved[size_t(y * 800 + x + 100)] & 0xFFFFFF)) ++same;
        }
    EXPECT_GT(same, total * 9 / 10);
}

}  // namespace
