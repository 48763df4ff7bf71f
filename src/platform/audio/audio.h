// Sound output: samples with 1 to 10 simultaneous playbacks and one kind of music stream, with
// volume, pan and looping. Without an output device nothing loads and nothing plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// 0 is never a valid handle. Sample, playback and stream handles are never reused, so a playback
// that has ended or was taken over stays readable as stopped.
using AudioHandle = uint32_t;

enum ChannelActivity : int { kChannelStopped = 0, kChannelPlaying = 1, kChannelPaused = 3 };

inline constexpr int kAudioRate = 44100;  // output frames per second, stereo
inline constexpr int kMinPlaybacks = 1;
inline constexpr int kMaxPlaybacks = 10;
inline constexpr int kPanLeft = -100;
inline constexpr int kPanRight = 100;

// Opens the sound card through SDL2_mixer; false (and silence) when there is none. A scripted run
// (see platform/os/automation.h) gets the memory output instead, rendered only on demand.
bool OpenAudioDevice();
// Opens the same mixing without a device: the caller renders the output with RenderAudio, so
// what plays is exact and checkable.
bool OpenMemoryAudio();
void CloseAudio();
bool AudioOpen();

// Memory output only: mixes the next `frames` stereo frames (interleaved, signed 16 bits).
void RenderAudio(int16_t* out, size_t frames);
std::vector<int16_t> RenderAudioMs(uint32_t ms);

// Samples: decoded at once from Ogg Vorbis (the bytes are copied) or given as 16-bit PCM.
// `maxPlaybacks` is clamped to 1..10. 0 when there is no output or the data cannot be decoded.
AudioHandle LoadSample(const uint8_t* bytes, size_t size, int maxPlaybacks);
AudioHandle LoadSampleFile(std::string_view gamePath, int maxPlaybacks);
AudioHandle LoadSamplePcm(const int16_t* interleaved, size_t frames, int channels, int rate, int maxPlaybacks);
// A fresh playback of the sample, not yet started. When every playback is busy, the one that has
// played longest is taken over (its handle then reads as stopped).
AudioHandle SampleGetChannel(AudioHandle sample);
// Stops every playback of the sample.
bool SampleStop(AudioHandle sample);
size_t SampleFrames(AudioHandle sample);

// The music stream, decoded while it plays. From memory the bytes must stay valid until
// FreeStream; from a file the stream keeps its own copy.
AudioHandle CreateStream(const uint8_t* bytes, size_t size);
AudioHandle CreateStreamFile(std::string_view gamePath);
bool FreeStream(AudioHandle stream);

// Playbacks and streams alike. Play with `restart` starts from the beginning, otherwise it
// resumes where the channel stands (a stream that has played to its end stays ended).
bool ChannelPlay(AudioHandle channel, bool restart);
bool ChannelPause(AudioHandle channel);
// Stops; a stream keeps its position for a later resume.
bool ChannelStop(AudioHandle channel);
int ChannelIsActive(AudioHandle channel);
bool ChannelSetVolume(AudioHandle channel, int percent);  // 0..100
int ChannelVolume(AudioHandle channel);
bool ChannelSetPan(AudioHandle channel, int pan);  // -100 left .. 100 right
int ChannelPan(AudioHandle channel);
// Can change at any time, also while paused.
bool ChannelSetLoop(AudioHandle channel, bool loop);
bool ChannelLoops(AudioHandle channel);
// Frames played since the start (tests and diagnostics).
uint64_t ChannelPosition(AudioHandle channel);

}  // namespace platform
