// The menu's music choice and its lookup of optional files.
#include "engine/resources/archive.h"
#include "frontend/menu/menu.h"

#include "engine/core/handover.h"
#include "frontend/gamedata/frontend_globals.h"
#include "frontend/menu/music_player.h"
#include "platform/os/random.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// One call seen by the fake player or its factory. The defaulted comparison covers all three
// fields, so a test can check kind, path and looping at once.
struct Event {
    std::string what;  // "new", "play", "change"
    std::string path;
    bool loop = false;
    bool operator==(const Event&) const = default;
};

// Kept by the fixture, so it outlives the players that write to it. Setting playing to false makes
// the current track look ended.
struct MusicLog {
    std::vector<Event> events;
    bool playing = true;
};

class FakeMusic : public frontend::MusicPlayer {
public:
    explicit FakeMusic(MusicLog& log) : log_(log) {}
    bool IsMusicPlaying() override { return log_.playing; }
    void Play(bool loop) override { log_.events.push_back({"play", "", loop}); }
    void ChangeMusic(const std::string& path, bool loop) override { log_.events.push_back({"change", path, loop}); }

private:
    MusicLog& log_;
};

// The order of the members matters: the working directory and XDG_DATA_HOME point at the temporary
// folders before the menu is built, and the menu is destroyed before they go.
struct MusicTest : ::testing::Test {
    testsupport::TempDir game, home;
    testsupport::ScopedCwd cwd{game.path()};
    testsupport::ScopedEnv xdg{"XDG_DATA_HOME", home.str()};
    MusicLog log;
    Menu menu;

    MusicTest() {
        frontend::MakeMusicPlayer = [this](const std::string& path) {
            log.events.push_back({"new", path, false});
            return std::make_unique<FakeMusic>(log);
        };
        platform::SRand(12345);
    }
    // The global player holds a reference to the log and the factory captures this fixture, so
    // both are dropped before the members are destroyed.
    ~MusicTest() override {
        frontend::Music.reset();
        frontend::MakeMusicPlayer = nullptr;
    }
    const std::vector<std::string>& Playlist() const { return menu.MenuGameData.MusicPlaylist; }
    // Index of a path in the playlist, or -1 if it is not there, which lets tests compare with
    // LastMusicTrack.
    int Track(const std::string& path) const {
        for (size_t i = 0; i < Playlist().size(); ++i)
            if (Playlist()[i] == path) return int(i);
        return -1;
    }
};

TEST_F(MusicTest, AnEmptyPlaylistPlaysNothing) {
    menu.MenuGameData.MusicPlaylist.clear();
    // Asked in the menu and then in play, since the two modes choose their track differently;
    // neither may create a player.
    menu.UpdateMusic(true);
    AppMode = 1;
    menu.UpdateMusic(true);
    EXPECT_FALSE(frontend::Music);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(MusicTest, TheMenuLoopsOneTrackPerLoadNeverTheOneBefore) {
    // Without a player even a plain frame update starts one: first the factory call with the path,
    // then Play with looping on.
    menu.UpdateMusic(false);
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.events[0].what, "new");
    EXPECT_EQ(log.events[1], (Event{"play", "", true}));
    int last = Track(log.events[0].path);
    EXPECT_EQ(LastMusicTrack, last);

    menu.UpdateMusic(false);  // a menu frame
    EXPECT_EQ(log.events.size(), 2u);
    std::set<int> heard{last};
    for (int load = 0; load < 200; ++load) {
        menu.UpdateMusic(true);
        ASSERT_EQ(log.events.back().what, "change");
        EXPECT_TRUE(log.events.back().loop);
        const int track = Track(log.events.back().path);
        // Each load draws among the tracks other than the last one, so with three tracks two
        // remain.
        EXPECT_NE(track, last) << load;
        EXPECT_EQ(LastMusicTrack, track);
        heard.insert(track);
        last = track;
    }
    // 200 loads are enough for every track to turn up, so none is left out of the draw.
    EXPECT_EQ(heard, (std::set<int>{0, 1, 2}));
}

TEST_F(MusicTest, AMenuWithOneTrackKeepsIt) {
    menu.MenuGameData.MusicPlaylist = {"data\\music\\music1.ogg"};
    menu.UpdateMusic(true);
    menu.UpdateMusic(true);
    // Still just "new" and "play": the second load finds no other track and lets the one playing
    // go on.
    EXPECT_EQ(log.events.size(), 2u);
    EXPECT_EQ(LastMusicTrack, 0);
}

TEST_F(MusicTest, PlayStartsEachLevelWithItsWorldsTrack) {
    AppMode = 1;
    WorldIndex = 2;
    menu.UpdateMusic(false);
    ASSERT_EQ(log.events.size(), 2u);
    // World 2 takes playlist entry 2, which is music3. It does not loop, so that another track can
    // follow when it ends.
    EXPECT_EQ(log.events[0], (Event{"new", "data\\music\\music3.ogg", false}));
    EXPECT_EQ(log.events[1], (Event{"play", "", false}));
    EXPECT_EQ(LastMusicTrack, 2);
    menu.UpdateMusic(true);  // the next level of world 2, although track 2 played last
    EXPECT_EQ(log.events.back(), (Event{"change", "data\\music\\music3.ogg", false}));
    WorldIndex = 0;
    // An ended track and a new level at once: the world's own track wins over a random follower.
    log.playing = false;
    menu.UpdateMusic(true);
    EXPECT_EQ(log.events.back(), (Event{"change", "data\\music\\music1.ogg", false}));
    EXPECT_EQ(LastMusicTrack, 0);
}

TEST_F(MusicTest, AnEndedTrackInPlayIsFollowedByAnotherOne) {
    AppMode = 1;
    WorldIndex = 1;
    menu.UpdateMusic(true);
    menu.UpdateMusic(false);  // still playing
    ASSERT_EQ(log.events.size(), 2u);
    // Stays false, so each of the 100 updates sees an ended track and has to change it.
    log.playing = false;
    int last = 1;
    for (int end = 0; end < 100; ++end) {
        menu.UpdateMusic(false);
        ASSERT_EQ(log.events.back().what, "change");
        EXPECT_FALSE(log.events.back().loop);
        const int track = Track(log.events.back().path);
        EXPECT_NE(track, last);
        // Track gives -1 for an unknown path, so this checks that the choice came from the
        // playlist.
        EXPECT_GE(track, 0);
        last = track;
    }
}

TEST_F(MusicTest, APlaylistShorterThanTheWorldsStillPlays) {
    AppMode = 1;
    // World 2 is past the end of a list with one entry, and the index must still land on that
    // entry.
    WorldIndex = 2;
    menu.MenuGameData.MusicPlaylist = {"data\\music\\only.ogg"};
    menu.UpdateMusic(true);
    EXPECT_EQ(log.events[0].path, "data\\music\\only.ogg");
    log.playing = false;
    menu.UpdateMusic(false);  // one entry: the same one again, and no endless draw
    EXPECT_EQ(log.events.back(), (Event{"change", "data\\music\\only.ogg", false}));
    // A negative world must not index before the list either; it ends on entry 0.
    WorldIndex = -4;
    menu.UpdateMusic(true);
    EXPECT_EQ(LastMusicTrack, 0);
}

TEST_F(MusicTest, TheSameSeedGivesTheSameMusic) {
    auto run = [&] {
        // Dropping the player makes each run begin with "new". The seed and the last track are
        // both reset because the draw depends on both.
        frontend::Music.reset();
        log.events.clear();
        platform::SRand(99);
        LastMusicTrack = 0;
        for (int i = 0; i < 10; ++i) menu.UpdateMusic(true);
        return log.events;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(MusicTest, OptionalFilesAreFoundInTheArchivesOrOnTheDisk) {
    testsupport::WriteText(game.path() / "data/menu/surfaces/helppage1.dds", "x");
    EXPECT_TRUE(menu.ResourceExists("data\\menu\\surfaces\\helppage1.dds"));
    // On the disk neither the letter case nor the backslashes matter: this finds the file written
    // above in lower case with slashes.
    EXPECT_TRUE(menu.ResourceExists("Data\\Menu\\Surfaces\\HelpPage1.dds"));
    EXPECT_FALSE(menu.ResourceExists("data\\menu\\surfaces\\helppage2.dds"));
    // The archive tables count only with the exact letter case.
    DataArchiveNames[0] = "data\\menu\\surfaces\\helppage2.dds";
    // The other table and a slot beyond the first, so the search has to cover both. Neither name
    // exists on the disk, so a hit can come only from the tables.
    CustomArchiveNames[3] = "DATA\\MENU\\SURFACES\\HELPPAGE3.DDS";
    EXPECT_TRUE(menu.ResourceExists("data\\menu\\surfaces\\helppage2.dds"));
    EXPECT_FALSE(menu.ResourceExists("Data\\Menu\\Surfaces\\HelpPage2.dds"));
    EXPECT_TRUE(menu.ResourceExists("DATA\\MENU\\SURFACES\\HELPPAGE3.DDS"));
    EXPECT_FALSE(menu.ResourceExists("data\\menu\\surfaces\\helppage3.dds"));
}

}  // namespace
