// Sound objects on the memory output, with the demo game's files.
#include "engine/sound/sound.h"

#include "engine/resources/archive.h"
#include "engine/resources/archive_writer.h"
#include "platform/audio/audio.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace platform;

// These tests play the demo game's sounds into an output held in memory, where time moves only
// when RenderAudioMs is asked for a stretch of the mix. They check the channels behind the Sound
// objects: pan, volume, position, state and whether the mix is silent. Effects are followed
// through the shared list PlayingChannels, and music through the single MusicStream, so methods
// called on one object can act on the playbacks of others. The last two tests set up their own
// surroundings: one has no usable output, the other takes its music from an archive.
bool Silent(const std::vector<int16_t>& mix) {
    for (int16_t v : mix) {
        if (v != 0) return false;
    }
    return true;
}

class SoundTest : public ::testing::Test {
protected:
    // The output has to be open before a test makes its first Sound. The working directory is
    // already set by then, because members are built before SetUp runs.
    void SetUp() override { ASSERT_TRUE(OpenMemoryAudio()); }
    testsupport::ScopedCwd cwd_{testsupport::GameDir()};
};

TEST_F(SoundTest, LoadSoundsLoadsAllFortyNine) {
    LoadSounds();
    EXPECT_EQ(SampleHandles.size(), 49u);
    EXPECT_TRUE(sounds::hero_appear->IsLoaded());
    EXPECT_TRUE(sounds::error->IsLoaded());
    // The limit on simultaneous playbacks belongs to each sound: this one allows 1, the next one
    // 4.
    EXPECT_EQ(sounds::fakehero_stand->MaxPlaybacks(), 1);
    EXPECT_EQ(sounds::getgem1->MaxPlaybacks(), 4);
    for (Sound* s : sounds::switchscreen) EXPECT_TRUE(s->IsLoaded());
    EXPECT_NE(SampleFrames(sounds::switchscreen[0]->Sample()), 0u);
    EXPECT_EQ(AudioReady, 1);
}

TEST_F(SoundTest, MissingFileStaysUnloadedAndPlaysNothing) {
    Sound missing("data\\sounds\\game\\nothing_here.ogg", 4, false);
    EXPECT_FALSE(missing.IsLoaded());
    missing.Play(false, 0, 10, true);
    EXPECT_TRUE(PlayingChannels.empty());
    EXPECT_TRUE(Silent(RenderAudioMs(20)));
}

TEST_F(SoundTest, PanIsTheTruncatedQuotientClampedToOneHundred) {
    Sound gem("data\\sounds\\game\\getgem1.ogg", 4, false);
    // The pan is the second argument of Play divided by the third, here 6. 5 / 6 gives 0, 700 / 6
    // gives 116 and is cut to 100, and -11 / 6 gives -1 because the quotient is cut toward zero;
    // rounding down would give -2.
    const std::pair<int, int> cases[][1] = {{{5, 0}}, {{700, 100}}, {{-700, -100}}, {{-11, -1}}, {{300, 50}}};
    for (auto& c : cases) {
        gem.Play(false, c[0].first, 6, true);
        ASSERT_FALSE(PlayingChannels.empty());
        EXPECT_EQ(ChannelPan(PlayingChannels.back()), c[0].second) << c[0].first;
    }
    gem.Play(false, 1, 0, true);  // a zero divisor plays centred
    EXPECT_EQ(ChannelPan(PlayingChannels.back()), 0);
}

TEST_F(SoundTest, FifthPlayWithFourBusyRestartsTheOldest) {
    Sound bomb("data\\sounds\\game\\bomb_explode.ogg", 4, false);
    std::vector<AudioHandle> channels;
    for (int i = 0; i < 4; ++i) {
        bomb.Play(false, 0, 10, true);
        channels.push_back(PlayingChannels.back());
        // Rendering between the starts gives each playback a different age, so the first one is
        // clearly the oldest.
        RenderAudioMs(20);
    }
    bomb.Play(false, 0, 10, true);
    // The old handle reports stopped while the newest one plays from position 0, so the restarted
    // playback has a new handle.
    EXPECT_EQ(ChannelIsActive(channels[0]), kChannelStopped);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(ChannelIsActive(channels[i]), kChannelPlaying);
    EXPECT_EQ(ChannelPosition(PlayingChannels.back()), 0u);
    EXPECT_EQ(ChannelIsActive(PlayingChannels.back()), kChannelPlaying);
}

TEST_F(SoundTest, VolumesOutsideTheRangeBecomeOneHundred) {
    Sound any("data\\sounds\\menu\\clickbutton.ogg", 4, false);
    for (int v : {-5, 150, 101}) {
        // Set to 40 first, so that the 100 seen below must come from the rejected value and not
        // from an earlier setting.
        any.SetSoundVolume(40);
        any.SetSoundVolume(v);
        EXPECT_EQ(SoundVolume, 100) << v;
        any.SetMusicVolume(40);
        any.SetMusicVolume(v);
        EXPECT_EQ(MusicVolume, 100) << v;
    }
    any.SetSoundVolume(30);
    any.Play(false, 0, 10, true);
    EXPECT_EQ(ChannelVolume(PlayingChannels.back()), 30);
}

TEST_F(SoundTest, MusicPlayClampsAVolumeReadFromSettings) {
    Sound music("data\\music\\music1.ogg", 0, true);
    ASSERT_TRUE(music.IsLoaded());
    // Written straight to the global, past the setter. Play then clamps to the nearer end, so -5
    // becomes 0 here, while SetMusicVolume turns -5 into 100.
    MusicVolume = -5;  // as a damaged config.ini could give
    music.Play(true, 0, 10, true);
    EXPECT_EQ(MusicVolume, 0);
    MusicVolume = 500;
    music.Play(true, 0, 10, false);
    EXPECT_EQ(MusicVolume, 100);
    EXPECT_EQ(ChannelVolume(MusicStream), 100);
}

TEST_F(SoundTest, PausedMusicResumesWhereItStopped) {
    Sound music("data\\music\\music1.ogg", 0, true);
    music.Play(true, 0, 10, true);
    RenderAudioMs(300);
    music.PauseMusic();
    EXPECT_TRUE(music.IsMusicPlaying());  // paused still counts
    uint64_t at = ChannelPosition(MusicStream);
    RenderAudioMs(300);
    // The last argument is false here, which continues the paused stream instead of starting it
    // again.
    music.Play(true, 0, 10, false);
    RenderAudioMs(100);
    // 100 ms at 44100 frames a second are 4410 frames. The 300 ms rendered during the pause must
    // add nothing.
    EXPECT_EQ(ChannelPosition(MusicStream), at + 4410);
    music.Stop();
    EXPECT_FALSE(music.IsMusicPlaying());
}

TEST_F(SoundTest, StopAllSoundsLeavesTheMusicPlaying) {
    Sound music("data\\music\\music2.ogg", 0, true);
    Sound gem("data\\sounds\\game\\getgem2.ogg", 4, false);
    music.Play(true, 0, 10, true);
    gem.Play(true, 0, 10, true);
    AudioHandle channel = PlayingChannels.back();
    RenderAudioMs(50);
    // The call goes through one effect but stops the effects in general. The music has its own
    // stream and must go on, which the mix below confirms.
    gem.StopAllSounds();
    EXPECT_EQ(ChannelIsActive(channel), kChannelStopped);
    EXPECT_EQ(ChannelIsActive(MusicStream), kChannelPlaying);
    EXPECT_FALSE(Silent(RenderAudioMs(50)));
}

TEST_F(SoundTest, PauseAndResumeAllSounds) {
    Sound a("data\\sounds\\game\\lastgem.ogg", 4, false);
    Sound b("data\\sounds\\game\\levelcompleted.ogg", 4, false);
    a.Play(true, 0, 10, true);
    b.Play(false, 0, 10, true);
    a.PauseAllSounds();
    for (AudioHandle ch : PlayingChannels) EXPECT_EQ(ChannelIsActive(ch), kChannelPaused);
    EXPECT_TRUE(Silent(RenderAudioMs(30)));
    // Paused through one object and resumed through the other: both calls work on the shared
    // channels, not just on the object's own.
    b.ResumeAllSounds();
    for (AudioHandle ch : PlayingChannels) EXPECT_EQ(ChannelIsActive(ch), kChannelPlaying);
    EXPECT_FALSE(Silent(RenderAudioMs(30)));
}

TEST_F(SoundTest, ChannelListDropsFinishedPlaybacks) {
    Sound click("data\\sounds\\menu\\clickarrow.ogg", 4, false);
    for (int i = 0; i < 200; ++i) {
        click.Play(false, 0, 10, true);
        RenderAudioMs(200);  // longer than the click
    }
    // Four is the limit given to the constructor. Without dropping finished playbacks the list
    // would hold 200 handles by now.
    EXPECT_LE(PlayingChannels.size(), 4u);
}

TEST_F(SoundTest, ChangeMusicAndASecondMusicReplaceTheStream) {
    Music = new Sound("data\\music\\music1.ogg", 0, true);
    Music->Play(true, 0, 10, true);
    AudioHandle first = MusicStream;
    Music->ChangeMusic("data\\music\\music2.ogg", true);
    EXPECT_NE(MusicStream, first);
    EXPECT_EQ(ChannelIsActive(first), kChannelStopped);
    EXPECT_EQ(ChannelIsActive(MusicStream), kChannelPlaying);
    EXPECT_EQ(Music->Name(), "data\\music\\music2.ogg");
    AudioHandle second = MusicStream;
    // Just constructing another music object stops the current stream and takes its place, even
    // before Play is called.
    Sound another("data\\music\\music3.ogg", 0, true);
    EXPECT_EQ(ChannelIsActive(second), kChannelStopped);
    EXPECT_NE(MusicStream, 0u);
    // A track that cannot be read leaves no stream; the object stays usable.
    Music->ChangeMusic("data\\music\\missing.ogg", true);
    EXPECT_EQ(MusicStream, 0u);
    EXPECT_FALSE(Music->IsMusicPlaying());
    // There is no stream at this point, so Play has to cope with that.
    Music->Play(true, 0, 10, true);
    delete Music;
    Music = nullptr;
}

// A plain TEST, because the fixture would open the memory output. The driver name matches no SDL
// driver, so no output can be opened, and playing and stopping must then do nothing.
TEST(SoundWithoutOutput, NothingLoadsAndTheGameRunsOn) {
    testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "nosuchdriver");
    testsupport::ScopedCwd cwd(testsupport::GameDir());
    Sound gem("data\\sounds\\game\\getgem1.ogg", 4, false);
    EXPECT_FALSE(gem.IsLoaded());
    EXPECT_EQ(AudioReady, 0);
    gem.Play(false, 0, 10, true);
    gem.StopAllSounds();
    EXPECT_TRUE(PlayingChannels.empty());
}

}  // namespace

namespace {

// Music kept in the resource archive: its bytes live in MusicBytes while its stream plays.
TEST(ArchivedMusic, SecondMusicReplacesTheEarlierBytes) {
    ASSERT_TRUE(platform::OpenMemoryAudio());
    std::vector<uint8_t> one = testsupport::ReadBytes(testsupport::GameFile("data/music/music1.ogg"));
    std::vector<uint8_t> two = testsupport::ReadBytes(testsupport::GameFile("data/music/music2.ogg"));
    testsupport::TempDir dir;
    // The directory holds only the archive, so the music can't have come from loose files on disk.
    testsupport::WriteBytes(dir.path() / "Data" / "data.kfa", testsupport::ArchiveWriter()
                                                                  .Add("data\\music\\music1.ogg", one)
                                                                  .Add("data\\music\\music2.ogg", two)
                                                                  .Build());
    testsupport::ScopedCwd cwd(dir.path());
    // Comes after the change of directory, so that the archive is looked for here and nothing
    // loaded earlier is used.
    ResetArchives();
    Sound first("data\\music\\music1.ogg", 0, true);
    ASSERT_TRUE(first.IsLoaded());
    ASSERT_NE(MusicBytes, nullptr);
    EXPECT_EQ(MusicBytesSize, one.size());
    first.Play(false, 0, 10, true);
    EXPECT_FALSE(Silent(platform::RenderAudioMs(100)));
    // Made while the first track is still playing from MusicBytes, so the old stream has to end
    // before its bytes are replaced.
    Sound second("data\\music\\music2.ogg", 0, true);
    ASSERT_TRUE(second.IsLoaded());
    EXPECT_EQ(MusicBytesSize, two.size());
    EXPECT_TRUE(std::equal(two.begin(), two.end(), MusicBytes.get()));
    second.Play(false, 0, 10, true);
    EXPECT_FALSE(Silent(platform::RenderAudioMs(100)));
    // The archive state is global, and the directory behind it goes away when the test ends, so it
    // must not be left for a later test.
    ResetArchives();
}

}  // namespace
