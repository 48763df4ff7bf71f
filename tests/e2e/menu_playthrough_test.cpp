// A player's way through the real menu, headless: a new player typed in, the music turned down,
// the normal set's second pack started; then a second start finds the player, the volume and
// the pack played.
#include "program_run.h"

#include "frontend/gamedata/profile_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace {

using e2e::ReadState;
using e2e::ShiftedSolution;

using e2e::ProgramRun;

std::optional<ProfileStoreContent> ReadStore(const ProgramRun& run) {
    const std::vector<uint8_t> bytes = testsupport::ReadBytes(run.DataDir() / "data.kvs");
    std::string problem;
    return ParseProfileStore(bytes, problem);
}

// The pointer moves twice the mouse's motion; each click is a press and a release a few frames apart.
std::string Click(int at) {
    return std::to_string(at) + " mouse down 1\n" + std::to_string(at + 50) + " mouse up 1\n";
}
std::string Key(int at, const char* key) {
    return std::to_string(at) + " key down " + key + "\n" + std::to_string(at + 50) + " key up " + key + "\n";
}

// From the main screen: the music turned down to a quarter in the options, then a new player named
// `name` on the game choice's player screen, and the normal set chosen.
std::string NewPlayerInTheNormalSet(const char* name) {
    std::string script;
    // Main screen: down twice to the options.
    script += Key(20000, "Down") + Key(20100, "Down") + Key(20200, "Return");
    // The music knob (at 50 percent) dragged to a quarter, then OK.
    script += "20700 mouse move 85 -128\n20750 mouse down 1\n20800 mouse move -30 0\n20850 mouse up 1\n";
    script += "20900 mouse move -55 128\n" + Click(20950);
    // Play, then the player button of the game choice.
    script += Key(21100, "Up") + Key(21200, "Return");
    script += "21700 mouse move 0 55\n" + Click(21750);
    // A new player named by typing, confirmed with Enter, then OK.
    script += "22300 mouse move -65 10\n" + Click(22350);
    script += std::string("22800 text ") + name + "\n" + Key(22900, "Return");
    script += "23400 mouse move 65 35\n" + Click(23450);
    // The normal set.
    script += "24000 mouse move 0 -100\n" + Click(24050);
    return script;
}

TEST(MenuPlaythrough, ANewPlayerAndTheVolumeAreThereAtTheNextStart) {
    ProgramRun run(testsupport::GameDir());
    std::string script = NewPlayerInTheNormalSet("Anč");
    // Its second pack, and its first level started.
    script += "24600 mouse move -70 -3\n" + Click(24650);
    script += "25200 mouse move 20 115\n" + Click(25250);
    const std::filesystem::path inPlay = run.Scratch() / "in_play.state";
    script += "27000 state " + inPlay.string() + "\n28000 close\n";
    const e2e::ProgramResult first = run.Run(script);
    ASSERT_TRUE(first.exited) << first.errors;
    EXPECT_EQ(first.exitCode, 0);

    std::optional<ProfileStoreContent> store = ReadStore(run);
    ASSERT_TRUE(store);
    ASSERT_EQ(store->Profiles.size(), 2u);
    EXPECT_EQ(NameText(store->Profiles[1].Name), u"an\u010D") << "typed in the code page, capitals as small letters";
    EXPECT_EQ(store->CurrentProfile, 1);
    EXPECT_EQ(store->MusicVolume, 25u);
    EXPECT_EQ(store->Profiles[1].LastPack[1], 1) << "play started in the second pack";
    const std::string played = testsupport::ReadText(inPlay);
    for (const char* line : {"app_mode=1\n", "set=1\n", "pack=1\n", "level=0\n", "player=an\xC4\x8D\n", "players=2\n",
                             "volume_music=25\n"})
        EXPECT_NE(played.find(line), std::string::npos) << line << " in\n" << played;

    // The second start reads the store and saves it again as it found it.
    const std::filesystem::path menu = run.Scratch() / "menu.state";
    const e2e::ProgramResult second = run.Run("19900 state " + menu.string() + "\n20000 close\n");
    ASSERT_TRUE(second.exited) << second.errors;
    std::optional<ProfileStoreContent> again = ReadStore(run);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->Profiles.size(), 2u);
    EXPECT_EQ(NameText(again->Profiles[1].Name), u"an\u010D");
    EXPECT_EQ(again->CurrentProfile, 1);
    EXPECT_EQ(again->MusicVolume, 25u);
    EXPECT_EQ(again->Profiles[1].LastPack[1], 1);
    const std::string shown = testsupport::ReadText(menu);
    for (const char* line : {"app_mode=0\n", "screen=0\n", "player=an\xC4\x8D\n", "volume_music=25\n"})
        EXPECT_NE(shown.find(line), std::string::npos) << line << " in\n" << shown;
}

// The whole way as a player goes it: a new player, the normal set's first level won with its
// solution, back in the menu with the score entered under the typed name, the music turned down,
// the game quit from its exit screen; then the next start finds all of it.
TEST(MenuPlaythrough, AWonLevelComesBackAsAHighscoreAndEverythingIsThereAtTheNextStart) {
    ProgramRun run(testsupport::GameDir());
    std::string script = NewPlayerInTheNormalSet("Ann");
    // The first pack's first level: START released at 25300 hands over to play 34 frames later. The
    // solution was recorded from a run that started in the pack; play here starts 22666 ms later.
    script += "25200 mouse move -50 112\n" + Click(25250);
    int end = 0;
    script += ShiftedSolution("standard_1_old_mine_1", 22666, end);
    ASSERT_GT(end, 0);
    const int won = end + 22666;
    const auto state = [&](const char* name) { return run.Scratch() / name; };
    script += std::to_string(won) + " state " + state("won").string() + "\n";
    // Any key closes the level's panel; in the next level the pause panel's main-menu button.
    script += Key(won + 700, "Return") + Key(won + 4500, "Escape") + Key(won + 6500, "Up") + Key(won + 6700, "Return");
    script += std::to_string(won + 10000) + " state " + state("back").string() + "\n";
    // The highscore is confirmed, OK; the options: the music knob from 25 to 10 percent, OK.
    script += Key(won + 10500, "Return") + Key(won + 11000, "Return");
    script += Key(won + 11500, "Down") + Key(won + 11600, "Down") + Key(won + 11700, "Return");
    script += std::to_string(won + 12200) + " mouse move 55 -128\n" + std::to_string(won + 12250) + " mouse down 1\n";
    script += std::to_string(won + 12300) + " mouse move -18 0\n" + std::to_string(won + 12350) + " mouse up 1\n";
    script += std::to_string(won + 12400) + " mouse move -37 128\n" + Click(won + 12450);
    // Exit: up to PLAY, down to EXIT, then YES.
    script += Key(won + 13000, "Up");
    for (int i = 0; i < 4; ++i) script += Key(won + 13100 + 100 * i, "Down");
    script += Key(won + 13600, "Return") + Key(won + 14100, "Left") + Key(won + 14200, "Return");
    script += std::to_string(won + 30000) + " close\n";
    const e2e::ProgramResult first = run.Run(script);
    ASSERT_TRUE(first.exited) << first.errors;
    EXPECT_EQ(first.exitCode, 0);

    // The exit screen ended the run, long before the script's own close.
    std::smatch finished;
    const std::string log = testsupport::ReadText(run.LogFile());
    ASSERT_TRUE(std::regex_search(log, finished, std::regex("Finished: (\\d\\d):(\\d\\d):(\\d\\d)"))) << log;
    const int second = std::stoi(finished[1]) * 3600 + std::stoi(finished[2]) * 60 + std::stoi(finished[3]);
    EXPECT_LT(second * 1000, won + 20000);

    const auto atWin = ReadState(state("won"));
    ASSERT_EQ(atWin.count("level_complete"), 1u);
    EXPECT_EQ(atWin.at("level_complete"), "1");
    EXPECT_EQ(atWin.at("player"), "ann");
    const std::string score = atWin.at("score");
    const auto back = ReadState(state("back"));
    EXPECT_EQ(back.at("app_mode"), "0");
    EXPECT_EQ(back.at("screen"), "2");

    std::optional<ProfileStoreContent> store = ReadStore(run);
    ASSERT_TRUE(store);
    ASSERT_EQ(store->Profiles.size(), 2u);
    EXPECT_EQ(NameText(store->Highscores[1][0].Name), u"ann");
    EXPECT_EQ(std::to_string(store->Highscores[1][0].Score), score);
    EXPECT_GE(store->Profiles[1].BestLevel[1][0], 1) << "the next level is open";
    EXPECT_EQ(store->MusicVolume, 10u);

    const std::filesystem::path menu = run.Scratch() / "again.state";
    const e2e::ProgramResult next = run.Run("19900 state " + menu.string() + "\n20000 close\n");
    ASSERT_TRUE(next.exited) << next.errors;
    const auto shown = ReadState(menu);
    EXPECT_EQ(shown.at("player"), "ann");
    EXPECT_EQ(shown.at("volume_music"), "10");
    std::optional<ProfileStoreContent> again = ReadStore(run);
    ASSERT_TRUE(again);
    EXPECT_EQ(NameText(again->Highscores[1][0].Name), u"ann");
    EXPECT_EQ(std::to_string(again->Highscores[1][0].Score), score);
    EXPECT_GE(again->Profiles[1].BestLevel[1][0], 1);
}

}  // namespace
