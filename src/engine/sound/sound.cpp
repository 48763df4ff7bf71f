// Sample playbacks, the music stream and the volumes.
#include "engine/sound/sound.h"

#include <algorithm>

uint8_t AudioReady = 0;
platform::AudioHandle MusicStream = 0;
std::unique_ptr<uint8_t[]> MusicBytes;
uint32_t MusicBytesSize = 0;
std::vector<platform::AudioHandle> SampleHandles;
std::vector<platform::AudioHandle> PlayingChannels;
Sound* Music = nullptr;
int MusicVolume = 50;
int SoundVolume = 100;

namespace {

// A volume read from settings may lie anywhere; the output takes 0..100.
int Clamped(int percent) { return std::clamp(percent, 0, 100); }

void FreeMusicStream() {
    if (MusicStream) platform::FreeStream(MusicStream);
    MusicStream = 0;
    // Only once the stream is gone: it reads these bytes while it exists.
    MusicBytes.reset();
    MusicBytesSize = 0;
}

void ForgetStoppedChannels() {
    for (size_t i = PlayingChannels.size(); i-- > 0;) {
        if (platform::ChannelIsActive(PlayingChannels[i]) == platform::kChannelStopped) {
            PlayingChannels.erase(PlayingChannels.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace

Sound::Sound(const char* path, int maxPlaybacks, bool isMusic) : isMusic_(isMusic ? 1 : 0) {
    if (!AudioReady) {
        // Tests may have opened a silent memory output already; otherwise the sound card.
        if (!platform::AudioOpen() && !platform::OpenAudioDevice()) return;  // tried again next time
        AudioReady = 1;
    }
    if (!path) return;
    if (isMusic_) {
        // A second music object frees the earlier stream and its bytes.
        FreeMusicStream();
        if (OpenMusic(path)) {
            loaded_ = 1;
            name_ = path;
        }
        return;
    }
    maxPlaybacks_ = std::clamp(maxPlaybacks, platform::kMinPlaybacks, platform::kMaxPlaybacks);
    uint32_t size = 0;
    if (std::unique_ptr<uint8_t[]> bytes = ReadArchiveFile(path, size)) {
        sample_ = platform::LoadSample(bytes.get(), size, maxPlaybacks_);  // the mixer keeps its own copy
    } else {
        sample_ = platform::LoadSampleFile(path, maxPlaybacks_);
    }
    if (sample_) {
        loaded_ = 1;
        SampleHandles.push_back(sample_);
    }
}

bool Sound::OpenMusic(const char* path) {
    uint32_t size = 0;
    if (std::unique_ptr<uint8_t[]> bytes = ReadArchiveFile(path, size)) {
        MusicBytes = std::move(bytes);
        MusicBytesSize = size;
        MusicStream = platform::CreateStream(MusicBytes.get(), MusicBytesSize);
        if (!MusicStream) {
            MusicBytes.reset();
            MusicBytesSize = 0;
        }
    } else {
        MusicStream = platform::CreateStreamFile(path);
    }
    return MusicStream != 0;
}

void Sound::Play(bool loop, int panNumerator, int panDenominator, bool restart) {
    if (!loaded_) return;
    if (isMusic_) {
        MusicVolume = Clamped(MusicVolume);
        platform::ChannelSetVolume(MusicStream, MusicVolume);
        SoundVolume = Clamped(SoundVolume);
        platform::ChannelSetLoop(MusicStream, loop);
        platform::ChannelPlay(MusicStream, restart);
        return;
    }
    int pan = panDenominator != 0 ? panNumerator / panDenominator : 0;
    pan = std::clamp(pan, platform::kPanLeft, platform::kPanRight);
    platform::AudioHandle channel = platform::SampleGetChannel(sample_);
    if (!channel) return;
    platform::ChannelSetLoop(channel, loop);
    platform::ChannelSetVolume(channel, Clamped(SoundVolume));
    // A pan of 0 leaves the playback at the sample's own centre.
    if (pan != 0) platform::ChannelSetPan(channel, pan);
    platform::ChannelPlay(channel, true);
    // Finished playbacks are dropped here too, so clicking through the menu does not grow the list.
    ForgetStoppedChannels();
    if (std::find(PlayingChannels.begin(), PlayingChannels.end(), channel) == PlayingChannels.end()) {
        PlayingChannels.push_back(channel);
    }
}

void Sound::Stop() {
    if (isMusic_) platform::ChannelStop(MusicStream);
    else platform::SampleStop(sample_);
}

void Sound::PauseMusic() {
    if (isMusic_) platform::ChannelPause(MusicStream);
}

bool Sound::IsMusicPlaying() { return platform::ChannelIsActive(MusicStream) != platform::kChannelStopped; }

void Sound::ChangeMusic(const char* path, bool loop) {
    if (!loaded_ || !isMusic_ || !path) return;
    FreeMusicStream();
    // A file that cannot be read leaves no stream: later plays are silent.
    if (!OpenMusic(path)) return;
    name_ = path;
    MusicVolume = Clamped(MusicVolume);
    platform::ChannelSetVolume(MusicStream, MusicVolume);
    Play(loop, 0, 10, true);
}

void Sound::SetMusicVolume(int percent) {
    if (static_cast<unsigned>(percent) > 100u) percent = 100;
    MusicVolume = percent;
    platform::ChannelSetVolume(MusicStream, MusicVolume);
}

void Sound::SetSoundVolume(int percent) {
    if (percent < 0 || percent > 100) percent = 100;
    SoundVolume = percent;
}

void Sound::StopAllSounds() {
    ForgetStoppedChannels();
    for (platform::AudioHandle sample : SampleHandles) platform::SampleStop(sample);
}

void Sound::PauseAllSounds() {
    ForgetStoppedChannels();
    for (platform::AudioHandle channel : PlayingChannels) platform::ChannelPause(channel);
}

void Sound::ResumeAllSounds() {
    for (platform::AudioHandle channel : PlayingChannels) {
        if (platform::ChannelIsActive(channel) == platform::kChannelPaused) platform::ChannelPlay(channel, false);
    }
}
