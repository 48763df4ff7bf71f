// Players created, chosen and deleted; typed names with their limits; a new highscore at its
// place; and all of it in the store at the next start.
#include "menu_harness.h"

#include "frontend/gamedata/frontend_globals.h"
#include "game/world/game_globals.h"

namespace {

using menutest::MenuFixture;

// The menu opened on the players screen, with helpers to add players and read the list. Most tests
// rely on the data home starting with one profile, so the first player created gets index 1.
struct Players : MenuFixture {
    void SetUp() override {
        MenuFixture::SetUp();
        M().Screen = M().PreviousScreen = kScreenPlayers;
    }
    // A new player through the dialog, as typed.
    void Create(std::u16string_view name) {
        Click(M().ChangeNew);
        // A failed ASSERT ends only this helper, not the test that called it.
        ASSERT_TRUE(M().NewPlayerDialogOpen);
        Type(name);
        M().OnKeyDown(13, true);
    }
    std::vector<PlayerProfile>& Profiles() { return M().MenuGameData.Profiles; }
    int Current() { return M().MenuGameData.CurrentProfile; }
    // Row of the highlight counted from the first visible line, not from the first profile. Rows
    // are 22 pixels high, so profile 5 in a list that starts at 2 gives 3.0.
    double HighlightRow() { return (menuw::Y(M().PlayerSelected) - M().ListTop) / 22.0; }
};

TEST_F(Players, ATypedNameBecomesTheCurrentPlayer) {
    ASSERT_EQ(Profiles().size(), 1u);
    Create(u"ann");
    ASSERT_EQ(Profiles().size(), 2u);
    EXPECT_EQ(ProfileName(1), u"ann");
    EXPECT_EQ(Current(), 1);
    EXPECT_FALSE(M().NewPlayerDialogOpen);
    EXPECT_EQ(HighlightRow(), 1.0);
    // The new player is the last in the list, so the slider stands at its lower end.
    EXPECT_EQ(menuw::Y(M().Slider), M().SliderMax);
}

TEST_F(Players, NamesThatAreBlankOrTakenAreRefused) {
    Create(u"Bob");
    // A name of spaces counts as blank. The comparison heeds letter case, so "bob" is accepted
    // next to "Bob".
    const struct {
        std::u16string name;
        bool kept, taken;
    } cases[] = {{u"", false, false}, {u"  ", false, false}, {u"Bob", false, true}, {u"bob", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
        // Counted before the dialog opens, because the open dialog already adds an entry to the
        // list. A refused name must have taken that entry away again.
        const size_t before = Profiles().size();
        Click(M().ChangeNew);
        Type(c.name);
        // Drops the sounds of the click and the typing, so the check sees only what Enter caused.
        sounds.clear();
        M().OnKeyDown(13, true);
        EXPECT_EQ(M().AlreadyExistsDialogOpen, c.taken);
        if (c.taken) {
            EXPECT_EQ(sounds, std::vector<std::string>{"error"});
            Click(M().AlreadyOk);
            EXPECT_FALSE(M().AlreadyExistsDialogOpen);
        }
        EXPECT_EQ(Profiles().size(), before + (c.kept ? 1 : 0));
    }
}

TEST_F(Players, TypedTextStopsAtTheFieldAndBackspaceStillWorks) {
    Click(M().ChangeNew);
    Type(u"abc");
    M().OnKeyDown(8, true);
    // The typed text goes straight into the new profile's name while the dialog is still open.
    EXPECT_EQ(ProfileName(1), u"ab");
    M().OnKeyDown(8, true);
    M().OnKeyDown(8, true);
    M().OnKeyDown(8, true);  // nothing left to remove
    EXPECT_EQ(ProfileName(1), u"");
    // Wide letters fill the 190 pixels before the name's 99 units.
    Type(std::u16string(150, u'W'));
    const std::u16string wide = ProfileName(1);
    EXPECT_LT(wide.size(), 99u);
    // A letter is taken while the text before it is narrower than 190 pixels. The last one may
    // therefore cross the limit, but the text without one letter must be below it.
    EXPECT_GE(M().HighscoreFont.GetTextWidth(1.0, wide), 190.0);
    EXPECT_LT(M().HighscoreFont.GetTextWidth(1.0, wide.substr(1)), 190.0);
    M().OnKeyDown(8, true);
    EXPECT_EQ(ProfileName(1).size(), wide.size() - 1);
    // Characters the font cannot show are not taken.
    const size_t length = ProfileName(1).size();
    // The backspace above has made room in both width and length, so only the font can be the
    // reason for a refusal.
    M().OnKeyDown(0x4E00, true);
    M().OnKeyDown(0x2603, true);
    EXPECT_EQ(ProfileName(1).size(), length);
}

TEST_F(Players, ANameNeverRunsPastItsField) {
    // Narrow letters would pass the width test forever: the field's 99 units end it.
    Click(M().ChangeNew);
    Type(std::u16string(300, u'.'));
    EXPECT_LE(ProfileName(1).size(), 99u);
    // Index 99 is kept for the terminating zero, after at most 99 units of text.
    EXPECT_EQ(Profiles()[1].Name[99], u'\0');
}

TEST_F(Players, ScrollingAndClickingChooseAPlayer) {
    for (const char16_t* name : {u"b", u"c", u"d", u"e", u"f"}) Create(name);
    ASSERT_EQ(Profiles().size(), 6u);
    // Four rows are visible and ListEnd is exclusive: profiles 2 to 5 are shown, and the chosen
    // profile 5 is on row 5 - 2 = 3.
    EXPECT_EQ(M().ListFirst, 2);
    EXPECT_EQ(M().ListEnd, 6);
    EXPECT_EQ(HighlightRow(), 3.0);
    M().OnCommand(23);
    EXPECT_EQ(Current(), 5) << "the last player stays chosen";
    // Five steps lead from profile 5 to 0; the other two must stop there without wrapping.
    for (int i = 0; i < 7; ++i) M().OnCommand(24);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(M().ListFirst, 0);
    EXPECT_EQ(HighlightRow(), 0.0);
    // A click on the third row of the list.
    M().PointerX = M().ListX + 50;
    // Two full rows of 22 pixels down and 5 pixels into the next one, which is the row with index
    // 2.
    M().PointerY = M().ListTop + 115 + 2 * 22 + 5;
    M().OnMouseDown(false);
    M().OnMouseUp();
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(HighlightRow(), 2.0);
}

TEST_F(Players, AClickBelowTheLastPlayerChoosesNobody) {
    Create(u"b");
    Create(u"c");
    M().OnCommand(24);
    M().OnCommand(24);
    M().PointerX = M().ListX + 50;
    // Row index 3 is within the visible list, but three players fill only rows 0 to 2. The choice
    // must stay where the two steps up have put it.
    M().PointerY = M().ListTop + 115 + 3 * 22 + 5;
    M().OnMouseDown(false);
    M().OnMouseUp();
    EXPECT_EQ(Current(), 0);
}

TEST_F(Players, TheSliderChoosesThePlayerAtItsPlace) {
    Create(u"b");
    // Back to the first player, so the slider starts at its upper end and the steps below are
    // measured from there.
    M().OnCommand(24);
    const double sliderY = menuw::Y(M().Slider);
    M().PointerX = int(menuw::X(M().Slider)) + 10;
    M().PointerY = int(sliderY) + 10;
    M().OnMouseDown(false);
    ASSERT_TRUE(M().SliderDragging);
    // Offsets from the point where the slider was grabbed, not from the step before. With two
    // players a drag of 12 pixels still means the first and 24 the second; 100 and -50 go past the
    // ends and stop at the last and first player.
    const struct {
        int down, profile;
    } steps[] = {{12, 0}, {24, 1}, {100, 1}, {-50, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.down);
        M().PointerY = int(sliderY) + 10 + s.down;
        // No frame is drawn in this test, so the drag is applied by hand.
        M().UpdateDrag();
        EXPECT_EQ(Current(), s.profile);
    }
    M().OnMouseUp();
    EXPECT_FALSE(M().SliderDragging);
}

TEST_F(Players, DeletingAPlayerAsksFirstAndKeepsTheChoiceInTheList) {
    Create(u"b");
    Create(u"c");
    ASSERT_EQ(Current(), 2);
    Click(M().ChangeDelete);
    ASSERT_TRUE(M().DeleteDialogOpen);
    Click(M().DeleteNo);
    EXPECT_EQ(Profiles().size(), 3u);
    Click(M().ChangeDelete);
    Click(M().DeleteYes);
    EXPECT_FALSE(M().DeleteDialogOpen);
    ASSERT_EQ(Profiles().size(), 2u);
    // Index 2 is gone with the deleted player, so the choice must move back to one that exists.
    EXPECT_EQ(Current(), 1) << "the new last player";
    EXPECT_EQ(ProfileName(1), u"b");
    // The last player cannot be deleted.
    Click(M().ChangeDelete);
    Click(M().DeleteYes);
    Click(M().ChangeDelete);
    EXPECT_FALSE(M().DeleteDialogOpen);
    EXPECT_EQ(Profiles().size(), 1u);
}

TEST_F(Players, NoMorePlayersThanTheStoreCanHold) {
    // Fills the list directly, which avoids a dialog for each player. Command 17 then has to
    // refuse before it adds an entry.
    Profiles().resize(size_t(kMaxProfiles));
    sounds.clear();
    M().OnCommand(17);
    EXPECT_FALSE(M().NewPlayerDialogOpen);
    EXPECT_EQ(Profiles().size(), size_t(kMaxProfiles));
    EXPECT_EQ(sounds, std::vector<std::string>{"error"});
}

// An open dialog already has its entry in Profiles, so the save at the menu's end has to leave
// that entry out.
TEST_F(Players, AGameClosedDuringTheNewPlayerDialogSavesNoUnnamedPlayer) {
    Create(u"ann");
    Click(M().ChangeNew);
    Type(u"x");
    Build();  // the menu ends with the dialog open, then the game starts again
    ASSERT_EQ(Profiles().size(), 2u);
    EXPECT_EQ(ProfileName(1), u"ann");
    // Nor a name that another player has, left in its dialog.
    M().Screen = kScreenPlayers;
    Create(u"ann");
    ASSERT_TRUE(M().AlreadyExistsDialogOpen);
    Build();
    EXPECT_EQ(Profiles().size(), 2u);
}

TEST_F(Players, ANewHighscoreTakesItsPlaceWithTheTypedName) {
    GameData& d = M().MenuGameData;
    d.SelectPackSet(1);
    HighscoreTable& table = d.Highscores[1];
    // In descending order with two equal scores at places 2 and 3, so the test shows where a tie
    // goes. The new 500 lands at place 4.
    const int scores[] = {900, 700, 500, 500, 300, 200, 100, 50, 20, 10};
    for (int i = 0; i < 10; ++i) table[size_t(i)] = {MakeName(u"old" + std::u16string(1, char16_t('0' + i))), scores[i]};
    d.Profiles[0].Name = MakeName(u"me");
    M().Screen = kScreenHighscores;
    // Marks the entry as still to be made; with Score set, the next frame starts it.
    M().HighscoreEntryClosed = false;
    M().TableShown = 1;
    Score = 500;
    Frame();  // the screen's first frame inserts the score
    EXPECT_EQ(M().HighscoreRow, 4) << "below the two older 500s";
    // The score is used up on insertion, so later frames cannot enter it again.
    EXPECT_EQ(Score, 0);
    EXPECT_FALSE(menuw::Enabled(M().NextGame));
    // The field starts with the current player's name, "me". The two backspaces erase it before
    // the new name is typed.
    Type(u"\x08\x08zed");
    M().OnKeyDown(13, true);
    EXPECT_TRUE(M().HighscoreEntryClosed);
    // The entries from place 4 on move down by one and the old last score, 10, drops out.
    const int expected[] = {900, 700, 500, 500, 500, 300, 200, 100, 50, 20};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(table[size_t(i)].Score, expected[i]) << i;
    EXPECT_EQ(NameText(table[4].Name), u"zed");
    EXPECT_EQ(NameText(table[5].Name), u"old4");
    EXPECT_TRUE(menuw::Enabled(M().NextGame));
    EXPECT_TRUE(PointerOn(M().HighscoreOk));
}

TEST_F(Players, AScoreBelowTheTableOrAnEmptyNameAreHandled) {
    GameData& d = M().MenuGameData;
    d.SelectPackSet(0);
    for (HighscoreEntry& e : d.Highscores[0]) e = {MakeName(u"x"), 100};
    const HighscoreTable before = d.Highscores[0];
    // Equal to all ten scores, so it would rank below them and finds no place. The table must stay
    // exactly as it was.
    Score = 100;
    // 0 carries no character: it is the call that starts the entry, and later calls pass what is
    // typed.
    M().EnterHighscoreName(0);
    EXPECT_TRUE(M().HighscoreEntryClosed);
    EXPECT_EQ(d.Highscores[0], before);
    // A name erased to nothing is stored as the anonymous name.
    d.Profiles[0].Name = MakeName(u"abc");
    Score = 101;
    M().HighscoreEntryClosed = false;
    M().EnterHighscoreName(0);
    // Two more backspaces than the name has letters; the extra ones must do nothing.
    for (int i = 0; i < 5; ++i) M().EnterHighscoreName(8);
    M().EnterHighscoreName(13);
    EXPECT_EQ(d.Highscores[0][0].Score, 101);
    EXPECT_EQ(NameText(d.Highscores[0][0].Name), u"PLAYER");
}

TEST_F(Players, UnlockingOpensTheRecordedPacksOfBothSets) {
    GameData& d = M().MenuGameData;
    d.Packs[0].resize(12);
    d.Packs[1].resize(130);  // more packs than a profile records
    M().UnlockAllLevels();
    const PlayerProfile& p = d.Profiles[0];
    for (size_t i = 0; i < kProgressPacks; ++i) {
        // Set 0 has 12 packs, so the records from index 12 on stay 0. Set 1 has more packs than
        // records, so the unlocking must stop at the last record.
        EXPECT_EQ(p.BestLevel[0][i], i < 12 ? kAllLevelsOpen : 0) << i;
        EXPECT_EQ(p.BestLevel[1][i], kAllLevelsOpen) << i;
    }
    EXPECT_EQ(p.LastPack[0], 0);
}

TEST_F(Players, PlayersScoresAndVolumesComeBackAtTheNextStart) {
    Create(u"ann");
    Create(u"bea");
    // Moves the choice from the last player to ann, so the check after the restart proves that the
    // choice was saved rather than reset to the first or last.
    M().OnCommand(24);
    GameData& d = M().MenuGameData;
    d.Highscores[1][0] = {MakeName(u"ann"), 4242};
    d.Profiles[1].BestLevel[1][0] = 2;
    // The music knob held and moved to 30 percent of its range.
    Regulator* music = M().MusicRegulator;
    // Holds the knob without a mouse press. With a grab offset of 0 the pointer's x is the knob's
    // position, so 30 percent of the range gives volume 30.
    music->dragging = true;
    music->grabOffset = 0;
    M().PointerX = music->min + (music->max - music->min) * 30 / 100;
    M().Screen = kScreenOptions;
    M().UpdateDrag();
    ASSERT_EQ(MusicVolume, 30);
    Build();
    ASSERT_EQ(Profiles().size(), 3u);
    EXPECT_EQ(ProfileName(1), u"ann");
    EXPECT_EQ(ProfileName(2), u"bea");
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(M().MenuGameData.Highscores[1][0].Score, 4242);
    EXPECT_EQ(M().MenuGameData.Profiles[1].BestLevel[1][0], 2);
    EXPECT_EQ(MusicVolume, 30);
    EXPECT_EQ(menuw::Percent(M().MusicRegulator), 30);
}

}  // namespace

#include "frontend/menu/menu_state.h"

namespace {

TEST_F(Players, TheStateLinesTellTheScreenAndThePlayer) {
    Create(u"ann");
    M().OnCommand(40);
    MusicVolume = 25;
    SoundVolume = 80;
    using Lines = std::vector<std::pair<std::string, std::string>>;
    // The lines are compared in order as well as by content. The player is the current profile,
    // and the count includes the profile the store starts with.
    const Lines expected{{"screen", "6"}, {"player", "ann"}, {"players", "2"}, {"volume_music", "25"},
                         {"volume_sound", "80"}};
    EXPECT_EQ(MenuStateLines(M()), expected);
}

}  // namespace

#include "platform/os/message_box.h"

#include <filesystem>

namespace {

TEST_F(Players, AStoreThatCannotBeWrittenAtTheEndIsShown) {
    // Copied, because the menu that owns the data is destroyed before the path is used again.
    const std::filesystem::path store = M().MenuGameData.StorePath();
    std::filesystem::remove(store);
    std::filesystem::create_directories(store / "in_the_way");  // nothing can be renamed over it
    platform::ClearRecordedMessageBoxes();
    // Ending the menu is what saves the store. TearDown resets the menu once more, which does
    // nothing on an empty optional.
    menu.reset();
    const auto& boxes = platform::RecordedMessageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "Can't save - " + store.string());
    // The folder is not empty, so a plain remove would fail.
    std::filesystem::remove_all(store);
}

}  // namespace
