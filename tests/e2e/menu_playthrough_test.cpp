// A player's way through the real menu, headless: a new player typed in, the music turned down,
// the normal set's second pack started; then a second start finds the player, the volume and
// the pack played.
#include "program_run.h"

#include "frontend/gamedata/profile_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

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

TEST(MenuPlaythrough, ANewPlayerAndTheVolumeAreThereAtTheNextStart) {
    ProgramRun run(testsupport::GameDir());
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
    script += "22800 text Anč\n" + Key(22900, "Return");
    script += "23400 mouse move 65 35\n" + Click(23450);
    // The normal set, its second pack, and its first level started.
    script += "24000 mouse move 0 -100\n" + Click(24050);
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

}  // namespace
