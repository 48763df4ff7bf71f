// The mixer on its memory output: what each playback and the stream put into the mix.
#include "platform/audio/audio.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cmath>
#include <thread>
#include <vector>

namespace {

using namespace platform;

// The tests load short pieces of PCM or a compressed track, take a playback handle, start it and
// then pull the mix with RenderAudioMs, which returns interleaved stereo and moves the playing
// positions on by the same time. On the memory output nothing advances between renders, so
// positions and levels can be checked to the frame. AudioTest opens that output for each test and
// closes it again, and StreamTest adds one music stream on top. The two device tests at the end
// use a real output thread instead and therefore have to sleep.
constexpr int16_t kLevel = 8000;

// A constant mono level is easy to find in the mix, with or without pan and volume.
AudioHandle ConstantSample(size_t frames, int maxPlaybacks, int16_t level = kLevel) {
    std::vector<int16_t> pcm(frames, level);
    return LoadSamplePcm(pcm.data(), frames, 1, kAudioRate, maxPlaybacks);
}

struct Levels {
    int left;
    int right;
};

// Frame n sits at 2n (left) and 2n + 1 (right). There is no bounds check, so the frame must lie
// inside the rendered time: 1 ms holds 44 frames, 20 ms holds 882.
Levels At(const std::vector<int16_t>& mix, size_t frame) { return {mix[frame * 2], mix[frame * 2 + 1]}; }

// Exact zeros are asked for, with no tolerance. An empty mix counts as silent too.
bool Silent(const std::vector<int16_t>& mix) {
    for (int16_t v : mix) {
        if (v != 0) return false;
    }
    return true;
}

class AudioTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes the framework skip the test body, while TearDown still runs.
    void SetUp() override { ASSERT_TRUE(OpenMemoryAudio()); }
    void TearDown() override { CloseAudio(); }
};

TEST(AudioWithoutOutput, NothingLoads) {
    // Closing first makes the test independent of what ran before it. A handle of 0 means that
    // loading failed, and the channel calls accept that 0: it reads as stopped and does not play.
    CloseAudio();
    std::vector<int16_t> pcm(100, kLevel);
    EXPECT_EQ(LoadSamplePcm(pcm.data(), pcm.size(), 1, kAudioRate, 4), 0u);
    EXPECT_EQ(CreateStreamFile("no such file.ogg"), 0u);
    EXPECT_EQ(ChannelIsActive(0), kChannelStopped);
    EXPECT_FALSE(ChannelPlay(0, true));
}

TEST_F(AudioTest, SamplePlaysOnceThenItsHandleReadsStopped) {
    AudioHandle s = ConstantSample(441, 4);  // 10 ms
    ASSERT_NE(s, 0u);
    AudioHandle ch = SampleGetChannel(s);
    ASSERT_TRUE(ChannelPlay(ch, true));
    EXPECT_EQ(ChannelIsActive(ch), kChannelPlaying);
    // 20 ms is twice the sample's length, so its end falls inside the mix: frame 440 is the last
    // one with sound and 441 the first without.
    std::vector<int16_t> mix = RenderAudioMs(20);
    // The margin of 2 leaves room for rounding where volume and pan are applied.
    EXPECT_NEAR(At(mix, 0).left, kLevel, 2);
    EXPECT_NEAR(At(mix, 440).right, kLevel, 2);
    EXPECT_EQ(At(mix, 441).left, 0);
    EXPECT_EQ(ChannelIsActive(ch), kChannelStopped);
    EXPECT_TRUE(Silent(RenderAudioMs(10)));
}

TEST_F(AudioTest, PanKeepsTheNearSideAndFadesTheFarSide) {
    AudioHandle s = ConstantSample(4410, 4);
    // Pan runs from -100 to 100 and the far side keeps 100 - |pan| percent: 50 leaves 4000 of 8000
    // on the left, -25 leaves 6000 on the right.
    const std::tuple<int, int, int> cases[] = {
        {0, kLevel, kLevel}, {100, 0, kLevel}, {-100, kLevel, 0}, {50, kLevel / 2, kLevel}, {-25, kLevel, kLevel * 3 / 4},
    };
    for (auto [pan, left, right] : cases) {
        AudioHandle ch = SampleGetChannel(s);
        ChannelSetPan(ch, pan);
        ChannelPlay(ch, true);
        std::vector<int16_t> mix = RenderAudioMs(1);
        EXPECT_NEAR(At(mix, 10).left, left, 2) << pan;
        EXPECT_NEAR(At(mix, 10).right, right, 2) << pan;
        // Only 1 ms of the sample's 100 ms has been played, so without this stop it would add to
        // the next case's mix.
        SampleStop(s);
    }
}

TEST_F(AudioTest, VolumeScalesAndPlaybacksAddUp) {
    AudioHandle s = ConstantSample(4410, 4);
    AudioHandle a = SampleGetChannel(s);
    ChannelSetVolume(a, 50);
    ChannelPlay(a, true);
    AudioHandle b = SampleGetChannel(s);
    ChannelSetVolume(b, 25);
    ChannelPlay(b, true);
    std::vector<int16_t> mix = RenderAudioMs(1);
    // 50 percent of 8000 plus 25 percent of it: 4000 + 2000 = 6000.
    EXPECT_NEAR(At(mix, 5).left, kLevel * 3 / 4, 2);
    EXPECT_EQ(ChannelVolume(a), 50);
    // Volumes above 100 are clamped, not refused.
    ChannelSetVolume(a, 150);
    EXPECT_EQ(ChannelVolume(a), 100);
}

TEST_F(AudioTest, NewPlayTakesOverTheOldestWhenAllAreBusy) {
    // One second long, so a handle that reads stopped below was taken over and did not just reach
    // its end.
    AudioHandle s = ConstantSample(44100, 4);
    std::vector<AudioHandle> playing;
    for (int i = 0; i < 4; ++i) {
        playing.push_back(SampleGetChannel(s));
        ChannelPlay(playing.back(), true);
        // The staggered starts give the four playbacks different ages. Started together, none of
        // them would be the oldest.
        RenderAudioMs(10);  // each started 10 ms after the previous one
    }
    // Taking the handle is what stops the oldest playback; the new one has not been started yet.
    AudioHandle fifth = SampleGetChannel(s);
    ASSERT_NE(fifth, 0u);
    for (AudioHandle h : playing) EXPECT_NE(fifth, h);  // handles are never reused
    EXPECT_EQ(ChannelIsActive(playing[0]), kChannelStopped);
    EXPECT_FALSE(ChannelPlay(playing[0], true));  // a taken-over handle does nothing
    for (int i = 1; i < 4; ++i) EXPECT_EQ(ChannelIsActive(playing[i]), kChannelPlaying) << i;
    ChannelPlay(fifth, true);
    EXPECT_EQ(ChannelPosition(fifth), 0u);
    RenderAudioMs(10);
    EXPECT_EQ(ChannelPosition(fifth), 441u);
    // Three renders in the loop, counting the one after its own start, and the one just above: 4
    // times 10 ms.
    EXPECT_EQ(ChannelPosition(playing[1]), 441u * 4);
}

TEST_F(AudioTest, PlaybackCountIsClampedToOneToTen) {
    // A count of 0 is raised to 1, so taking the second handle has to stop the first.
    AudioHandle one = ConstantSample(44100, 0);
    AudioHandle a = SampleGetChannel(one);
    ChannelPlay(a, true);
    AudioHandle b = SampleGetChannel(one);
    EXPECT_EQ(ChannelIsActive(a), kChannelStopped);  // only one playback
    ChannelPlay(b, true);

    AudioHandle many = ConstantSample(44100, 50);
    std::vector<AudioHandle> hs;
    // 50 is lowered to 10, so the eleventh handle takes over exactly one playback. With a lower
    // limit hs[1] would be stopped as well, with a higher one hs[0] would still play.
    for (int i = 0; i < 11; ++i) {
        hs.push_back(SampleGetChannel(many));
        ChannelPlay(hs.back(), true);
        RenderAudioMs(1);
    }
    EXPECT_EQ(ChannelIsActive(hs[0]), kChannelStopped);
    EXPECT_EQ(ChannelIsActive(hs[1]), kChannelPlaying);
}

TEST_F(AudioTest, LoopPauseAndResume) {
    AudioHandle s = ConstantSample(441, 1);
    AudioHandle ch = SampleGetChannel(s);
    ChannelSetLoop(ch, true);
    ChannelPlay(ch, true);
    // Two and a half rounds of the 10 ms sample, so the pause falls about halfway through it, near
    // frame 220.
    RenderAudioMs(25);
    EXPECT_EQ(ChannelIsActive(ch), kChannelPlaying);
    ASSERT_TRUE(ChannelPause(ch));
    EXPECT_EQ(ChannelIsActive(ch), kChannelPaused);
    uint64_t at = ChannelPosition(ch);
    EXPECT_TRUE(Silent(RenderAudioMs(10)));
    EXPECT_EQ(ChannelPosition(ch), at);
    // false resumes at the kept position; true would start again from frame 0.
    ChannelPlay(ch, false);
    RenderAudioMs(1);
    // 1 ms is 44 whole frames. The remainder keeps the sum right if those frames run over the
    // sample's end.
    EXPECT_EQ(ChannelPosition(ch), (at + 44) % 441);
    ChannelStop(ch);
    EXPECT_EQ(ChannelIsActive(ch), kChannelStopped);
}

TEST_F(AudioTest, ResamplesToTheOutputRate) {
    std::vector<int16_t> pcm(2205, kLevel);  // 100 ms at 22050 Hz
    AudioHandle s = LoadSamplePcm(pcm.data(), pcm.size(), 1, 22050, 1);
    // Twice the rate needs twice the frames: 2205 become 4410, give or take the rounding at the
    // ends.
    EXPECT_NEAR(static_cast<double>(SampleFrames(s)), 4410.0, 2.0);
}

TEST_F(AudioTest, GeneratedSampleDecodesToAudibleSound) {
    AudioHandle s = LoadSampleFile(testsupport::GameFile("data/sounds/game/getgem1.ogg").string(), 4);
    ASSERT_NE(s, 0u);
    // 0.2 s are 8820 frames, and a tenth of that is allowed either way.
    EXPECT_NEAR(static_cast<double>(SampleFrames(s)), 0.2 * kAudioRate, 0.02 * kAudioRate);
    AudioHandle ch = SampleGetChannel(s);
    ChannelPlay(ch, true);
    EXPECT_FALSE(Silent(RenderAudioMs(100)));
}

TEST_F(AudioTest, DamagedDataLoadsNothing) {
    std::vector<uint8_t> junk(1000, 0x4F);
    EXPECT_EQ(LoadSample(junk.data(), junk.size(), 4), 0u);
    EXPECT_EQ(CreateStream(junk.data(), junk.size()), 0u);
    // No data at all is refused in the same way as damaged data.
    EXPECT_EQ(LoadSample(nullptr, 0, 4), 0u);
}

// Adds a stream of a real music file to the open memory output. The stream's handle is used with
// the same channel calls as a sample's playback.
class StreamTest : public AudioTest {
protected:
    void SetUp() override {
        // The output has to be open before the stream is created. A failed ASSERT in the base
        // SetUp leaves only that function, so the lines below would still run.
        AudioTest::SetUp();
        bytes_ = testsupport::ReadBytes(testsupport::GameFile("data/music/music3.ogg"));
        ASSERT_FALSE(bytes_.empty());
        stream_ = CreateStream(bytes_.data(), bytes_.size());
        ASSERT_NE(stream_, 0u);
    }
    // Kept as a member so that the pointer given to CreateStream stays valid until after TearDown
    // has closed the mixer.
    std::vector<uint8_t> bytes_;
    AudioHandle stream_ = 0;
};

TEST_F(StreamTest, PauseThenResumeContinuesWhereItStopped) {
    ChannelPlay(stream_, true);
    EXPECT_FALSE(Silent(RenderAudioMs(200)));
    ChannelPause(stream_);
    EXPECT_EQ(ChannelIsActive(stream_), kChannelPaused);
    uint64_t at = ChannelPosition(stream_);
    // 200 ms at 441 frames per 10 ms: 8820.
    EXPECT_EQ(at, 200u * 441 / 10);
    EXPECT_TRUE(Silent(RenderAudioMs(100)));
    ChannelPlay(stream_, false);
    RenderAudioMs(100);
    EXPECT_EQ(ChannelPosition(stream_), at + 4410);
    ChannelPlay(stream_, true);
    // Restarting rewinds at once, before anything is rendered.
    EXPECT_EQ(ChannelPosition(stream_), 0u);
}

TEST_F(StreamTest, LoopFlagSetWhilePausedKeepsItGoingPastTheEnd) {
    ChannelSetLoop(stream_, false);
    ChannelPlay(stream_, true);
    RenderAudioMs(100);
    ChannelPause(stream_);
    // The flag is changed on a stream that has already begun, and it has to hold at the end of the
    // track. Without looping, the same 15 seconds end the stream, as the next test shows.
    ChannelSetLoop(stream_, true);
    EXPECT_TRUE(ChannelLoops(stream_));
    ChannelPlay(stream_, false);
    for (int i = 0; i < 15; ++i) RenderAudioMs(1000);  // longer than the track
    EXPECT_EQ(ChannelIsActive(stream_), kChannelPlaying);
    EXPECT_FALSE(Silent(RenderAudioMs(200)));
}

TEST_F(StreamTest, EndedStreamStaysEndedUntilRestarted) {
    ChannelPlay(stream_, true);
    for (int i = 0; i < 15; ++i) RenderAudioMs(1000);
    EXPECT_EQ(ChannelIsActive(stream_), kChannelStopped);
    // Resuming does not revive a stream that ran to its end; only a restart does. A stream stopped
    // by ChannelStop does go on, as the test below shows.
    ChannelPlay(stream_, false);
    EXPECT_EQ(ChannelIsActive(stream_), kChannelStopped);
    ChannelPlay(stream_, true);
    EXPECT_EQ(ChannelIsActive(stream_), kChannelPlaying);
}

TEST_F(StreamTest, StopKeepsThePositionAndFreedStreamIsGone) {
    ChannelPlay(stream_, true);
    RenderAudioMs(50);
    ChannelStop(stream_);
    EXPECT_EQ(ChannelIsActive(stream_), kChannelStopped);
    ChannelPlay(stream_, false);
    RenderAudioMs(50);
    // 50 ms before the stop and 50 ms after it. Had the stop rewound the stream, this would be
    // 2205.
    EXPECT_EQ(ChannelPosition(stream_), 4410u);
    EXPECT_TRUE(FreeStream(stream_));
    EXPECT_EQ(ChannelIsActive(stream_), kChannelStopped);
    EXPECT_FALSE(ChannelPlay(stream_, true));
    EXPECT_TRUE(Silent(RenderAudioMs(50)));
}

void WaitAtExit() { std::this_thread::sleep_for(std::chrono::milliseconds(150)); }

// The program ends while the device plays a looping sample and without closing it. The pause at
// exit (registered before the mixer exists, so it runs after the mixer is gone) gives the device's
// thread several periods in which it would mix from freed storage if it were still running.
TEST(AudioDevice, EndingTheProgramWhileTheDeviceMixesIsClean) {
    // In this style the child is a fresh run of the program with this test alone, so no earlier
    // test has created the mixer before the exit function is registered.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Code 3 tells a device that did not open from a crash during exit; either one fails the test.
    EXPECT_EXIT(
        {
            std::atexit(&WaitAtExit);
            if (!OpenAudioDevice()) std::exit(3);
            const AudioHandle playback = SampleGetChannel(ConstantSample(kAudioRate, 1));
            ChannelSetLoop(playback, true);
            ChannelPlay(playback, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AudioDevice, DiskDriverWritesThePlayedSample) {
    testsupport::TempDir dir;
    std::filesystem::path out = dir.path() / "out.raw";
    // SDL reads both variables when audio is opened, so they must be set before that.
    testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    testsupport::ScopedEnv file("SDL_DISKAUDIOFILE", out.string());
    ASSERT_TRUE(OpenAudioDevice());
    // Half a second of sound outlasts the 300 ms sleep, so the sample is still playing when the
    // device is closed.
    AudioHandle s = ConstantSample(kAudioRate / 2, 1);
    ASSERT_NE(s, 0u);
    ChannelPlay(SampleGetChannel(s), true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    CloseAudio();
    std::vector<uint8_t> written = testsupport::ReadBytes(out);
    ASSERT_FALSE(written.empty());
    size_t loud = 0;
    // The samples are 16 bits with the low byte first. The bound leaves out an odd last byte.
    for (size_t i = 0; i + 1 < written.size(); i += 2) {
        int16_t v = static_cast<int16_t>(written[i] | (written[i + 1] << 8));
        if (std::abs(v - kLevel) <= 2) ++loud;
    }
    // 1000 values are about 11 ms of stereo, which leaves plenty of room for a device that starts
    // late.
    EXPECT_GT(loud, 1000u);
}

}  // namespace
