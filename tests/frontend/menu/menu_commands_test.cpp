// The menu's commands: where each one leads from its screen, what it changes and sounds, and the
// level map's arrows over the demo packs.
#include "menu_harness.h"

#include "frontend/gamedata/frontend_globals.h"
#include "frontend/menu/menu_commands.h"
#include "platform/os/ini.h"

#include <cmath>

namespace {

using menutest::MenuFixture;

struct Commands : MenuFixture {
    // Sets the screen directly, without running a command. The sounds are cleared so that Played()
    // hears only what comes afterwards.
    void On(int screen) {
        M().Screen = M().PreviousScreen = screen;
        sounds.clear();
    }
    bool Played(const std::string& prefix) const {
        // Matches the start of the name only, so whatever follows the prefix in a recorded sound
        // does not matter.
        for (const std::string& s : sounds)
            if (s.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

TEST_F(Commands, EachCommandLeadsFromItsScreenToTheNextWithItsSound) {
    // A row without a sound is a command that does nothing: the screen stays and nothing is
    // played. Rows that stay on their screen but have a sound, such as 12 on the help, act within
    // that screen.
    const struct {
        int from, command, to;
        const char* sound;
    } cases[] = {
        {kScreenMain, 0, kScreenGameChoice, "switchscreen"},     {kScreenMain, 2, kScreenHighscores, "switchscreen"},
        {kScreenMain, 3, kScreenOptions, "switchscreen"},        {kScreenMain, 4, kScreenHelp, "switchscreen"},
        {kScreenMain, 5, kScreenQuit, "switchscreen"},           {kScreenHighscores, 6, kScreenMain, "switchscreen"},
        {kScreenHelp, 6, kScreenMain, "switchscreen"},           {kScreenQuit, 6, kScreenMain, "switchscreen"},
        {kScreenLevelMap, 6, kScreenMain, "switchscreen"},       {kScreenGameChoice, 6, kScreenMain, "switchscreen"},
        {kScreenOptions, 8, kScreenMain, "switchscreen"},        {kScreenOptions, 9, kScreenMain, "switchscreen"},
        {kScreenGameChoice, 15, kScreenPlayers, "switchscreen"}, {kScreenPlayers, 16, kScreenGameChoice, "switchscreen"},
        {kScreenOptions, 28, kScreenControls, "switchscreen"},   {kScreenControls, 35, kScreenOptions, "clickbutton"},
        {kScreenControls, 36, kScreenOptions, "clickbutton"},    {kScreenGameChoice, 39, kScreenLevelMap, "switchscreen"},
        {kScreenGameChoice, 40, kScreenLevelMap, "switchscreen"}, {kScreenHelp, 12, kScreenHelp, "clickarrow"},
        {kScreenHighscores, 42, kScreenHighscores, "clickarrow"}, {kScreenLevelMap, 51, kScreenLevelMap, "clickbutton"},
        {kScreenMain, 1, kScreenMain, nullptr},                  {kScreenMain, 52, kScreenMain, nullptr},
        {kScreenMain, -1, kScreenMain, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.command) + " from screen " + std::to_string(c.from));
        On(c.from);
        // All rows share one menu, and the row before may have left its panel sliding. Centring it
        // first means that a panel not at rest below was set moving by this command.
        M().PanelCentre = {400.0, 300.0};
        M().OnCommand(c.command);
        EXPECT_EQ(M().Screen, c.to);
        if (c.sound) {
            EXPECT_TRUE(Played(c.sound));
            if (c.to != c.from) {
                EXPECT_EQ(M().PreviousScreen, c.from);
                EXPECT_FALSE(Resting()) << "a new screen slides in";
            }
        } else {
            EXPECT_TRUE(sounds.empty());
        }
    }
}

TEST_F(Commands, KeyboardCommandsPutThePointerOnTheNextButtonAndMouseCommandsDoNot) {
    On(kScreenMain);
    M().NavigationMode = false;
    M().PointerX = 5;
    M().PointerY = 7;
    M().OnCommand(0);
    EXPECT_EQ(M().PointerX, 5);
    EXPECT_EQ(M().PointerY, 7);
    // The first command already led to the game choice, so the menu has to be put back before the
    // same step is tried in the other mode.
    On(kScreenMain);
    M().NavigationMode = true;
    M().OnCommand(0);
    EXPECT_TRUE(PointerOn(M().NormalGame));
}

TEST_F(Commands, HelpPagesStopAtBothEnds) {
    // The demo game has pages 0, 1 and 3 and the closing page.
    ASSERT_EQ(M().HelpPageCount, 4);
    On(kScreenHelp);
    M().OnCommand(12);
    M().OnCommand(12);
    EXPECT_EQ(M().HelpPage, 2);
    EXPECT_TRUE(menuw::Enabled(M().HelpNext));
    M().OnCommand(12);
    EXPECT_EQ(M().HelpPage, 3);
    EXPECT_FALSE(menuw::Enabled(M().HelpNext));
    // One step more on the last page must leave the page where it is, not wrap to the first.
    M().OnCommand(12);
    EXPECT_EQ(M().HelpPage, 3);
    EXPECT_TRUE(menuw::Enabled(M().HelpPrevious));
    for (int i = 0; i < 3; ++i) M().OnCommand(11);
    EXPECT_EQ(M().HelpPage, 0);
    EXPECT_FALSE(menuw::Enabled(M().HelpPrevious));
    // Moves to page 1 first, since leaving from page 0 would not show the reset.
    M().OnCommand(12);
    M().OnCommand(6);
    EXPECT_EQ(M().HelpPage, 0) << "leaving the help starts it at its first page again";
}

TEST_F(Commands, TheHighscoreTablesTurnRound) {
    M().TableShown = 0;
    M().OnCommand(42);
    EXPECT_EQ(M().TableShown, 1);
    M().OnCommand(43);
    EXPECT_EQ(M().TableShown, 0);
    // There are two tables, so stepping back from 0 wraps to 1 and a second step returns to 0.
    M().OnCommand(43);
    M().OnCommand(43);
    EXPECT_EQ(M().TableShown, 0);
}

TEST_F(Commands, CancelledOptionsRestoreTheVolumesOfTheirStart) {
    On(kScreenMain);
    // The options are entered by command, not with On(), because the volumes to restore are those
    // at the moment of entering.
    M().OnCommand(3);
    const int music = menuw::Percent(M().MusicRegulator), sound = menuw::Percent(M().SoundRegulator);
    menuw::SetPercent(M().MusicRegulator, 10);
    menuw::SetPercent(M().SoundRegulator, 90);
    M().OnCommand(9);
    EXPECT_EQ(menuw::Percent(M().MusicRegulator), music);
    EXPECT_EQ(menuw::Percent(M().SoundRegulator), sound);
    // The regulators and the global volumes are separate values, and cancelling has to bring back
    // both.
    EXPECT_EQ(MusicVolume, music);
    EXPECT_EQ(SoundVolume, sound);
}

TEST_F(Commands, ColourDepthChangesOnlyWhenTheDisplayHasTheOtherDepth) {
    for (bool available : {false, true}) {
        SCOPED_TRACE(available);
        // Captured by value because the hook outlives the loop variable. After the last round it
        // stays set and answers true for the vertical-sync part below.
        frontend::OtherDepthAvailable = [available](int) { return available; };
        VideoModeSwitchPending = 0;
        Depth = 16;
        sounds.clear();
        M().OnCommand(37);
        // The command only asks for a switch by setting the pending flag. Without the other depth
        // it neither asks nor makes a sound.
        EXPECT_EQ(VideoModeSwitchPending, available ? 1 : 0);
        EXPECT_EQ(sounds.empty(), !available);
        EXPECT_EQ(Depth, 16) << "the driver switches the depth";
    }
    // The vertical-sync spot flips the sync and the stored depth, which the switch flips back.
    VideoModeSwitchPending = 0;
    Depth = 32;
    VSync = 1;
    M().OnCommand(38);
    EXPECT_EQ(VideoModeSwitchPending, 1);
    EXPECT_EQ(VSync, 0);
    EXPECT_EQ(Depth, 16);
}

TEST_F(Commands, TheExitAndTheHighscorePageGoToThePlatform) {
    // Quitting and opening a page are recorded by the harness, so the test can count the calls.
    M().OnCommand(7);
    EXPECT_EQ(quits, 1);
    M().OnCommand(30);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "Data\\Highscore.html");
}

TEST_F(Commands, TheScoreBoardOpensOnlyAWebAddress) {
    const std::string config = DataFolder + "config.ini";
    // The scheme decides, whatever its case. A plain path, another scheme or the value 0 opens
    // nothing, and an accepted address is passed on exactly as written.
    const struct {
        const char* value;
        bool opens;
    } cases[] = {{"https://scores.example/table", true}, {"HTTP://scores.example", true}, {"0", false},
                 {"/usr/bin/xterm", false},            {"file:///etc/passwd", false},  {"javascript:alert(1)", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        opened.clear();
        // Rewritten in each round while the menu lives on, so the command has to take the value
        // from the file each time it runs.
        ASSERT_TRUE(platform::WriteProfileString("CONFIG", "ScoreBoard", c.value, config));
        M().OnCommand(kCommandScoreBoard);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        if (c.opens && !opened.empty()) {
            EXPECT_EQ(opened[0], c.value);
        }
    }
    // Its button is drawn but issues nothing.
    On(kScreenHighscores);
    opened.clear();
    Click(M().ScoreBoard);
    EXPECT_TRUE(opened.empty());
}

TEST_F(Commands, CommandsDuringTheFadeOutAreIgnored) {
    On(kScreenLevelMap);
    M().OnCommand(40);
    M().OnCommand(10);
    ASSERT_TRUE(M().FadingOut);
    // Covers leaving the screen, changing pack or level and quitting, since any of them could
    // disturb a start already under way.
    for (int command : {6, 0, 2, 51, 48, 7}) M().OnCommand(command);
    EXPECT_EQ(M().Screen, kScreenLevelMap);
    EXPECT_EQ(quits, 0);
}

// The normal set with copies of its first pack, so that it has more packs than the easy set.
void GrowNormalSet(GameData& d, size_t packs) {
    // Packs and names grow together because they share an index. The set must already hold one
    // pack to copy, and a set that is large enough is left alone. Call it before the command that
    // opens the set.
    while (d.Packs[1].size() < packs) {
        d.Packs[1].push_back(d.Packs[1][0]);
        d.PackNames[1].push_back(d.PackNames[1][0]);
    }
}

TEST_F(Commands, ChoosingASetNeverKeepsThePackOfTheOtherSet) {
    GameData& d = M().MenuGameData;
    GrowNormalSet(d, 5);
    // The test proves something only if the index set below, at least 4, lies outside the easy
    // set.
    ASSERT_LT(d.Packs[0].size(), 5u);
    // The normal set's last pack, then the easy set, whose packs end before that index.
    M().OnCommand(40);
    d.CurrentPack = int(d.Packs[1].size()) - 1;
    d.Profiles[0].LastPack[0] = 77;  // a stale store
    M().OnCommand(39);
    EXPECT_EQ(d.ActiveSet, 0);
    EXPECT_LT(d.CurrentPack, int(d.Packs[0].size()));
    // The index must also lead to a pack with levels, not just lie within the list.
    EXPECT_GT(d.LevelCount(d.CurrentPack), 0);
    // The preview shows the easy set's level, not a record of the other set.
    const std::vector<uint16_t> tiles = d.GetTileLayer();
    // Compares the preview with the tiles of the pack and level now current, which would differ if
    // it had been drawn before the set changed.
    EXPECT_TRUE(std::equal(tiles.begin(), tiles.end(), M().MenuLevelPreview.PreviewTiles.begin()));
}

TEST_F(Commands, ASetOpensOnTheLastPackAndItsBestLevel) {
    GameData& d = M().MenuGameData;
    PlayerProfile& p = d.Profiles[size_t(d.CurrentProfile)];
    // The first index is the set and, for the best level, the second is the pack: the normal set
    // should open on pack 1 at level 2.
    p.LastPack[1] = 1;
    p.BestLevel[1][1] = 2;
    M().OnCommand(40);
    EXPECT_EQ(d.CurrentPack, 1);
    EXPECT_EQ(d.CurrentLevel, 2);
    EXPECT_EQ(M().TableShown, 1);
    // Every level open: the second call is refused and the map stays on the first level.
    p.BestLevel[1][1] = kAllLevelsOpen;
    M().OnCommand(40);
    EXPECT_EQ(d.CurrentPack, 1);
    EXPECT_EQ(d.CurrentLevel, 0);
}

TEST_F(Commands, LevelArrowsEnableAtTheEndsOfThePackAndTheSet) {
    GameData& d = M().MenuGameData;
    // With every level open, no lock holds the arrows back and only the ends of the pack and the
    // set can disable them.
    d.Profiles[0].BestLevel[1].fill(kAllLevelsOpen);
    M().OnCommand(40);
    d.SetCurrentLevel(0, 0);
    // The level was set on the game data behind the menu's back, so the arrows have to be brought
    // up to date by hand.
    M().UpdateLevelMapButtons();
    EXPECT_FALSE(menuw::Enabled(M().PlayPackPrevious));
    EXPECT_TRUE(menuw::Enabled(M().PlayPackNext));
    EXPECT_FALSE(menuw::Enabled(M().LevelDown));
    EXPECT_TRUE(menuw::Enabled(M().LevelUp));
    const int levels = d.LevelCount(0);
    // Two presses more than there are levels, to show that the level stops at the last one.
    for (int i = 0; i < levels + 2; ++i) M().OnCommand(48);
    EXPECT_EQ(d.CurrentLevel, levels - 1);
    EXPECT_FALSE(menuw::Enabled(M().LevelUp));
    EXPECT_TRUE(menuw::Enabled(M().LevelDown));
    const int packs = int(d.ActivePacks.size());
    for (int i = 0; i < packs + 2; ++i) M().OnCommand(51);
    EXPECT_TRUE(d.IsLastPack());
    EXPECT_FALSE(menuw::Enabled(M().PlayPackNext));
    EXPECT_TRUE(menuw::Enabled(M().PlayPackPrevious));
    EXPECT_EQ(d.CurrentLevel, 0) << "a pack opens on its best level; every level open leaves it on the first";
}

TEST_F(Commands, AnUnreadablePackIsSteppedOver) {
    GameData& d = M().MenuGameData;
    // Three packs are needed so that the emptied one in the middle has a readable neighbour on
    // each side.
    GrowNormalSet(d, 3);
    M().OnCommand(40);
    ASSERT_GE(d.ActivePacks.size(), 3u);
    d.ActivePacks[1].clear();  // as a damaged file reads
    d.SetCurrentLevel(0, 0);
    // From pack 0 the step passes the empty pack 1 and lands on 2; the step back below passes it
    // again.
    M().OnCommand(51);
    EXPECT_EQ(d.CurrentPack, 2);
    M().OnCommand(50);
    EXPECT_EQ(d.CurrentPack, 0);
    EXPECT_FALSE(menuw::Enabled(M().PlayPackPrevious));
}

TEST_F(Commands, ALockedLevelCannotStart) {
    GameData& d = M().MenuGameData;
    M().OnCommand(40);
    // A best level of 0 opens only the first level, so level 1 is locked.
    d.Profiles[0].BestLevel[1][0] = 0;
    d.SetCurrentLevel(0, 1);
    M().OnCommand(10);
    EXPECT_FALSE(M().FadingOut);
    d.SetCurrentLevel(0, 0);
    // The same command works once an open level is chosen, so the lock alone stopped it before.
    M().OnCommand(10);
    EXPECT_TRUE(M().FadingOut);
    EXPECT_FALSE(M().InputEnabled);
    // The fade has only begun and stands at its full level, yet input is already off.
    EXPECT_EQ(MenuFadeLevel, 100.0);
}

}  // namespace
