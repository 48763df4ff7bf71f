// GameData: the data folder, start settings, both pack sets, navigation, progress and the playlist.
#include "frontend/gamedata/game_data.h"

#include "engine/core/handover.h"
#include "frontend/gamedata/frontend_globals.h"
#include "frontend/gamedata/profile_store.h"
#include "game_dir_fixture.h"

#include <sys/stat.h>

#include <cctype>

#include <gtest/gtest.h>

namespace {

using fixture::Level;
namespace fs = std::filesystem;

struct GameDataTest : fixture::GameDirTest {
    // Two easy packs (2 and 3 levels) and two normal packs (1 and 4 levels).
    void WriteStandardPacks() {
        WritePack("packs/kids/k1.qmp", {Level(0, 1), Level(0, 2)});
        WritePack("packs/kids/k2.qmp", {Level(1, 3), Level(1, 4), Level(2, 5)});
        WritePack("packs/standard/s1.qmp", {Level(2, 6)});
        WritePack("packs/standard/s2.qmp", {Level(0, 7), Level(1, 8), Level(2, 9), Level(0, 10)});
    }
    // The second argument of the fixture's Level() appears at this place in the tile layer, so it
    // tells which level is current. A result of 0 means the accessors gave an empty layer.
    static int Marker(const GameData& data) { return data.GetTileLayer()[1 * 30 + 1]; }
};

TEST_F(GameDataTest, AFirstStartCreatesTheDataFolderAndCopiesTheSettingsOnce) {
    WriteConfig("DefaultVolume=35\r\nDepth=16\r\n");
    WriteFile("Data/Config/Controls.ini", "[CONTROLS]\r\nLeft=30\r\n");
    {
        GameData data;
        EXPECT_EQ(DataFolder, DataDir().string() + "/");
        EXPECT_EQ(MusicVolume, 35);
    }
    // The copies must match the game's files in full, including keys such as Depth that this test
    // does not otherwise use.
    EXPECT_EQ(testsupport::ReadText(DataDir() / "config.ini"), "[CONFIG]\r\nDefaultVolume=35\r\nDepth=16\r\n");
    EXPECT_EQ(testsupport::ReadText(DataDir() / "Controls.ini"), "[CONTROLS]\r\nLeft=30\r\n");
    EXPECT_TRUE(fs::exists(DataDir() / "data.kvs"));

    testsupport::WriteText(DataDir() / "config.ini", "[CONFIG]\r\nDefaultVolume=80\r\n");
    WriteConfig("DefaultVolume=10\r\n");
    // A stored volume would win over the settings file, so the store is removed. The 80 then has
    // to come from the data folder's config.ini, which shows that the game's newer file with 10
    // was not copied over it.
    fs::remove(DataDir() / "data.kvs");
    GameData again;
    EXPECT_EQ(testsupport::ReadText(DataDir() / "config.ini"), "[CONFIG]\r\nDefaultVolume=80\r\n");
    EXPECT_EQ(MusicVolume, 80);
    int configs = 0;
    for (auto& entry : fs::directory_iterator(DataDir())) {
        std::string name = entry.path().filename().string();
        // Names are compared in lower case because a case-sensitive file system would let
        // config.ini and Config.ini exist side by side.
        for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (name == "config.ini") ++configs;
    }
    EXPECT_EQ(configs, 1) << "config.ini and Config.ini must be one file";
}

// The setting is kept as read; what the store keeps is what the volume setter makes of it.
TEST_F(GameDataTest, DefaultVolumeIsKeptAsReadAndStoredAsTheSetterWouldMakeIt) {
    struct Case {
        const char* value;
        int read;
        uint32_t stored;
    };
    for (const Case& c : {Case{"-5", -5, 100}, Case{"-1", -1, 100}, Case{"0", 0, 0}, Case{"100", 100, 100},
                          Case{"150", 150, 100}, Case{"35", 35, 35}}) {
        // Removing the store and the copied settings makes each round a first start. Otherwise the
        // first case's values would stay in force for the later ones.
        fs::remove(DataDir() / "data.kvs");
        fs::remove(DataDir() / "config.ini");
        WriteConfig(std::string("DefaultVolume=") + c.value + "\r\n");
        GameData data;
        EXPECT_EQ(MusicVolume, c.read) << c.value;
        // The store is read while data is still alive, so it must have been written during
        // construction. For "150" the global stays 150 while the store holds 100, and negative
        // values are stored as 100 too.
        const std::vector<uint8_t> bytes = testsupport::ReadBytes(DataDir() / "data.kvs");
        std::string problem;
        const std::optional<ProfileStoreContent> store = ParseProfileStore(bytes, problem);
        ASSERT_TRUE(store) << c.value << ": " << problem;
        EXPECT_EQ(store->MusicVolume, c.stored) << c.value;
        EXPECT_TRUE(problem.empty()) << c.value << ": " << problem;
    }
}

TEST_F(GameDataTest, MissingSettingsGiveTheirDefaults) {
    GameData data;
    EXPECT_EQ(MusicVolume, 50);
    EXPECT_EQ(SoundVolume, 100);
    EXPECT_FALSE(data.RunStrMode);
    EXPECT_EQ(AppMode, 0);
    // The three entries are there although this test puts no music files on disk.
    EXPECT_EQ(data.MusicPlaylist.size(), 3u);
}

TEST_F(GameDataTest, ANamedStartPackComesFirstAndStartsPlay) {
    WritePack("packs/standard/a.qmp", {Level(0, 1)});
    WritePack("packs/standard/z.qmp", {Level(2, 26), Level(1, 27)});
    WriteConfig("RunStr=packs\\standard\\z.qmp\r\n");
    GameData data;
    EXPECT_EQ(AppMode, 1);
    EXPECT_TRUE(data.RunStrMode);
    EXPECT_EQ(data.ActiveSet, 1);
    // The start pack is put in front of the sorted list and also keeps its normal place, so z.qmp
    // appears twice and the other indexes move up by one.
    EXPECT_EQ(data.PackNames[1], (std::vector<std::string>{"packs\\standard\\z.qmp", "packs\\standard\\a.qmp",
                                                            "packs\\standard\\z.qmp"}));
    EXPECT_EQ(data.ActivePackNames, data.PackNames[1]);
    EXPECT_EQ(data.CurrentPack, 0);
    EXPECT_EQ(data.CurrentLevel, 0);
    EXPECT_EQ(Marker(data), 26);
    // Index 0 is not reported as the first pack when play began from a named pack; in a normal
    // start it is, as the navigation test shows.
    EXPECT_FALSE(data.IsFirstPack());
}

TEST_F(GameDataTest, AStartPackWithoutLevelsOpensTheMenuAndNothingReadsPastThePacks) {
    WriteConfig("RunStr=packs\\standard\\typo.qmp\r\n");
    GameData data;
    EXPECT_EQ(AppMode, 0);
    // The unreadable start pack still takes a place in the list, with no levels. The accessors
    // must therefore cope with a current level that does not exist: they give world 0 and layers
    // of 1200 zeros.
    ASSERT_EQ(data.ActivePacks.size(), 1u);
    EXPECT_EQ(data.GetWorld(), 0);
    EXPECT_EQ(data.GetTileLayer(), std::vector<uint16_t>(1200, 0));
    EXPECT_EQ(data.GetGemLayer(), std::vector<uint16_t>(1200, 0));
    EXPECT_FALSE(data.IsLastLevel());
    // True does not mean that the level changed: with nothing to step to, the position stays at 0.
    EXPECT_TRUE(data.StepLevel(false));
    EXPECT_EQ(data.CurrentLevel, 0);
    EXPECT_FALSE(data.SetCurrentLevel(0, 0));
    data.SelectPackSet(0);  // no easy packs at all
    EXPECT_EQ(data.GetWorld(), 0);
    EXPECT_FALSE(data.IsLastPack());
    EXPECT_FALSE(data.IsLastLevel());
    data.UpdateProgress();
}

TEST_F(GameDataTest, ChoosingASetKeepsThePositionAndAnyOtherValueMeansTheEasySet) {
    WriteStandardPacks();
    GameData data;
    EXPECT_EQ(data.ActiveSet, 1);
    ASSERT_TRUE(data.SetCurrentLevel(1, 3));
    // Switching sets does not adjust the position, so it may point past the new set's levels.
    // Position (1, 3) is valid in the normal set, but the easy set's second pack ends at level 2.
    // Switching back finds the same level again, with marker 10.
    data.SelectPackSet(7);
    EXPECT_EQ(data.ActiveSet, 0);
    EXPECT_EQ(data.ActivePackNames, data.PackNames[0]);
    EXPECT_EQ(data.ActivePacks, data.Packs[0]);
    EXPECT_EQ(data.CurrentPack, 1);
    EXPECT_EQ(data.CurrentLevel, 3);
    // Level 3 does not exist in the easy set's second pack: the accessors give an empty level.
    EXPECT_EQ(Marker(data), 0);
    data.SelectPackSet(1);
    EXPECT_EQ(Marker(data), 10);
    EXPECT_EQ(data.GetWorld(), 0);
}

TEST_F(GameDataTest, NavigationStaysInsideTheActiveSet) {
    WriteStandardPacks();
    GameData data;
    // The normal set's packs have 1 and 4 levels, so (0, 1) and (1, 4) are each one past the end,
    // while (1, 3) is the last level there is.
    struct { int pack, level; bool ok; } cases[] = {
        {2, 0, false}, {-1, 0, false}, {0, 1, false}, {1, 4, false}, {1, -1, false}, {1, 3, true}, {0, 0, true},
    };
    for (auto& c : cases) {
        // The position is taken before each call, because a refused change must leave both numbers
        // as they were.
        const int pack = data.CurrentPack, level = data.CurrentLevel;
        EXPECT_EQ(data.SetCurrentLevel(c.pack, c.level), c.ok) << c.pack << "," << c.level;
        if (c.ok) {
            EXPECT_EQ(data.CurrentPack, c.pack);
            EXPECT_EQ(data.CurrentLevel, c.level);
        } else {
            EXPECT_EQ(data.CurrentPack, pack);
            EXPECT_EQ(data.CurrentLevel, level);
        }
    }

    ASSERT_TRUE(data.SetCurrentLevel(1, 0));
    EXPECT_TRUE(data.IsFirstLevel());
    // The argument true steps back and false steps forward. At either end the call still returns
    // true and the level stays put: five steps forward from 0 stop at 3.
    EXPECT_TRUE(data.StepLevel(true));
    EXPECT_EQ(data.CurrentLevel, 0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(data.StepLevel(false));
    EXPECT_EQ(data.CurrentLevel, 3);
    EXPECT_TRUE(data.IsLastLevel());
    EXPECT_TRUE(data.IsLastPack());
    EXPECT_EQ(Marker(data), 10);
    EXPECT_TRUE(data.StepLevel(true));
    EXPECT_EQ(data.CurrentLevel, 2);
    EXPECT_FALSE(data.IsLastLevel());
    EXPECT_EQ(data.GetWorld(), 2);

    data.SelectPackSet(0);
    ASSERT_TRUE(data.SetCurrentLevel(0, 1));
    EXPECT_TRUE(data.IsLastLevel());
    EXPECT_FALSE(data.IsLastPack());
    EXPECT_TRUE(data.IsFirstPack());
    EXPECT_EQ(Marker(data), 2);
}

TEST_F(GameDataTest, ProgressKeepsTheBestLevelAndTheLastPack) {
    WriteStandardPacks();
    GameData data;
    data.SelectPackSet(0);
    ASSERT_TRUE(data.SetCurrentLevel(1, 2));
    PlayerProfile& player = data.Profiles[0];
    // BestLevel is indexed by set and then by pack. The current level 2 replaces a lower value
    // such as 1, but leaves 5 and 0xFFFF alone.
    player.BestLevel[0][1] = 5;
    data.UpdateProgress();
    EXPECT_EQ(player.BestLevel[0][1], 5);
    EXPECT_EQ(player.LastPack[0], 1);
    player.BestLevel[0][1] = 0xFFFF;
    data.UpdateProgress();
    EXPECT_EQ(player.BestLevel[0][1], 0xFFFF);
    player.BestLevel[0][1] = 1;
    data.UpdateProgress();
    EXPECT_EQ(player.BestLevel[0][1], 2);
    EXPECT_EQ(player.BestLevel[1], (std::array<uint16_t, 100>{}));

    // Out-of-range positions and players change nothing and do not write outside a profile.
    const PlayerProfile before = player;
    // BestLevel has room for 100 packs per set, so 150 would lie outside it. Each bad value is put
    // right before the next one is tried, so that every call tests a single wrong index.
    data.CurrentPack = 150;
    data.UpdateProgress();
    data.CurrentPack = 1;
    data.CurrentProfile = 5;
    data.UpdateProgress();
    data.CurrentProfile = -1;
    data.UpdateProgress();
    data.CurrentProfile = 0;
    data.ActiveSet = 3;
    data.UpdateProgress();
    EXPECT_EQ(player, before);
}

TEST_F(GameDataTest, AnUnreadablePackDoesNotHideThePacksBehindIt) {
    WritePack("packs/standard/1.qmp", {Level(0, 1)});
    WriteFile("packs/standard/2.qmp", "broken");
    WritePack("packs/standard/3.qmp", {Level(1, 3)});
    GameData data;
    ASSERT_EQ(data.ActivePacks.size(), 3u);
    // The broken pack keeps index 1 with no levels, so the numbers of later packs do not shift.
    // NextPlayablePack looks behind the given index and skips such packs: from 0 it finds 2, from
    // 2 nothing, which is -1, and from -5 it begins at pack 0.
    EXPECT_EQ(data.LevelCount(1), 0);
    EXPECT_EQ(data.NextPlayablePack(0), 2);
    EXPECT_EQ(data.NextPlayablePack(2), -1);
    EXPECT_EQ(data.NextPlayablePack(-5), 0);
}

TEST_F(GameDataTest, AWorldBeyondTheThreeWorldsPlaysAsTheLast) {
    // World numbers above 2 are read as 2 by GetWorld, up to the largest 16-bit value, while the
    // level record is left unchanged.
    WritePack("packs/standard/s.qmp", {Level(7), Level(65535), Level(1)});
    GameData data;
    EXPECT_EQ(data.GetWorld(), 2);
    data.StepLevel(false);
    EXPECT_EQ(data.GetWorld(), 2);
    data.StepLevel(false);
    EXPECT_EQ(data.GetWorld(), 1);
    EXPECT_EQ(data.ActivePacks[0][0].World(), 7) << "the record itself is kept as read";
}

TEST_F(GameDataTest, ThePlaylistHasTheWorldTracksFirst) {
    for (const char* name : {"music1.ogg", "Music2.ogg", "MUSIC3.OGG", "theme.ogg", "readme.txt"})
        WriteFile(std::string("Data/Music/") + name, "x");
    GameData data;
    // The three world tracks lead the list under fixed lower-case names, whatever the case on
    // disk. The other .ogg files follow, and readme.txt is left out.
    EXPECT_EQ(data.MusicPlaylist,
              (std::vector<std::string>{"data\\music\\music1.ogg", "data\\music\\music2.ogg", "data\\music\\music3.ogg",
                                        "data\\music\\MUSIC3.OGG", "data\\music\\theme.ogg"}));
}

TEST_F(GameDataTest, AFileOnDiskCountsWhenItCanBeRead) {
    WriteFile("data/help/page1.dds", "x");
    // The file is made read-only below. It must still count, since the test is for reading and not
    // for writing.
    WriteFile("data/help/locked.dds", "x");
    ::chmod((game.path() / "data/help/locked.dds").c_str(), 0444);
    EXPECT_TRUE(FileExistsOnDisk("data\\help\\page1.dds"));
    // Backslashes and a different case still lead to the file on disk.
    EXPECT_TRUE(FileExistsOnDisk("Data\\Help\\PAGE1.dds"));
    EXPECT_TRUE(FileExistsOnDisk("data\\help\\locked.dds"));
    EXPECT_FALSE(FileExistsOnDisk("data\\help\\page2.dds"));
    // A directory exists but does not count as a file.
    EXPECT_FALSE(FileExistsOnDisk("data\\help"));
}

// From an empty data folder through a session of play to a second start that finds it all again.
TEST_F(GameDataTest, ASessionIsFoundAgainAfterARestart) {
    WriteStandardPacks();
    WriteConfig("DefaultVolume=40\r\n");
    // Declared outside the block so that the profile can be compared after the first GameData is
    // gone.
    PlayerProfile second;
    {
        GameData data;
        ASSERT_EQ(data.Profiles.size(), 1u);
        EXPECT_EQ(NameText(data.Profiles[0].Name), u"PLAY");
        EXPECT_EQ(MusicVolume, 40);
        data.SelectPackSet(0);
        ASSERT_TRUE(data.SetCurrentLevel(1, 0));
        // From level 0 of pack 1, two steps with an update after each leave the best level at 2,
        // which is checked after the restart.
        data.StepLevel(false);
        data.UpdateProgress();
        data.StepLevel(false);
        data.UpdateProgress();

        second.Name = MakeName(u"Zo\u00EB");
        data.Profiles.push_back(second);
        data.CurrentProfile = 1;
        data.SelectPackSet(1);
        ASSERT_TRUE(data.SetCurrentLevel(1, 3));
        data.UpdateProgress();
        // The last pack entry with the largest 16-bit value tests the end of the stored table. The
        // copy is taken afterwards, so it includes this and the progress from UpdateProgress.
        data.Profiles[1].BestLevel[0][99] = 0xFFFF;
        second = data.Profiles[1];

        // A name outside ASCII, an empty name, a negative score and the last place of a table must
        // each survive saving and loading.
        data.Highscores[1][0] = HighscoreEntry{MakeName(u"Zo\u00EB"), 123456};
        data.Highscores[0][9] = HighscoreEntry{MakeName(u""), -5};
        // The volumes are globals, set before the block ends because the destructor saves them.
        MusicVolume = 70;
        SoundVolume = 30;
    }
    // Cleared so that 70 and 30 can come from nothing but the store. The settings file still says
    // 40, so the stored music volume must also win over it.
    MusicVolume = 0;
    SoundVolume = 0;
    GameData again;
    EXPECT_TRUE(again.StoreNotes().empty());
    ASSERT_EQ(again.Profiles.size(), 2u);
    EXPECT_EQ(again.Profiles[0].BestLevel[0][1], 2);
    EXPECT_EQ(again.Profiles[0].LastPack[0], 1);
    EXPECT_EQ(again.Profiles[1], second);
    EXPECT_EQ(again.Profiles[1].BestLevel[1][1], 3);
    EXPECT_EQ(again.Profiles[1].LastPack[1], 1);
    EXPECT_EQ(again.CurrentProfile, 1);
    EXPECT_EQ(NameText(again.Highscores[1][0].Name), u"Zo\u00EB");
    EXPECT_EQ(again.Highscores[1][0].Score, 123456);
    EXPECT_EQ(NameText(again.Highscores[0][9].Name), u"");
    EXPECT_EQ(again.Highscores[0][9].Score, -5);
    // Places nobody changed still hold the default name.
    EXPECT_EQ(NameText(again.Highscores[0][0].Name), u"PLAY");
    EXPECT_EQ(MusicVolume, 70);
    EXPECT_EQ(SoundVolume, 30);
}

}  // namespace
