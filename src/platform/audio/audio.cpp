// The mixer: sample playbacks and streams, mixed on demand (memory output) or from SDL2_mixer's
// music hook (device output). Every shared state is guarded by one lock, which the hook takes too;
// the hook never calls back into the mixer library.
#include "platform/audio/audio.h"

#include "platform/audio/ogg_decoder.h"
#include "platform/os/automation.h"
#include "platform/os/file.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {
namespace {

// Keeps samples and Ogg streams in maps keyed by handle and sums the playing ones into 16-bit
// stereo, inside RenderAudio or on the device's thread. An output must be opened first, since
// loading gives 0 without one. A sample sounds through a channel taken with SampleGetChannel,
// while a stream's own handle serves as its channel; the Channel functions try a sample playback
// first and a stream second. Mixing also changes state: it moves positions on and stops what has
// run out.
enum class State { Stopped, Playing, Paused };

// One voice of a sample. pos counts stereo frames, not floats; handle 0 marks a slot that was
// never given out.
struct Playback {
    AudioHandle handle = 0;
    State state = State::Stopped;
    uint64_t pos = 0;
    bool loop = false;
    int volume = 100;
    int pan = 0;
};

struct Sample {
    std::vector<float> frames;  // stereo at the output rate
    std::vector<Playback> playbacks;
};

// Members are destroyed in reverse order, so the decoder goes before the bytes it was opened on.
struct Stream {
    std::vector<uint8_t> ownBytes;  // from a file
    std::unique_ptr<OggDecoder> decoder;
    State state = State::Stopped;
    // Set only when the mixer runs out of data, so ChannelPlay can tell a finished stream from one
    // stopped by hand, which may go on.
    bool ended = false;
    uint64_t pos = 0;
    bool loop = false;
    int volume = 100;
    int pan = 0;
};

enum class Output { None, Memory, Device };

// Handle kinds live in the top bits so a handle tells what it names.
constexpr AudioHandle kSampleKind = 1u << 30;
constexpr AudioHandle kChannelKind = 2u << 30;
constexpr AudioHandle kStreamKind = 3u << 30;
// Two bits for the kind leave 30 for the number. No kind is 0, so a real handle never equals the 0
// that means failure.
constexpr AudioHandle kKindMask = 3u << 30;

struct Mixer {
    std::recursive_mutex lock;
    Output output = Output::None;
    AudioHandle nextId = 1;
    std::map<AudioHandle, Sample> samples;
    // The slot number stays valid because a sample's playbacks are sized once, in AddSample.
    std::map<AudioHandle, std::pair<AudioHandle, size_t>> channels;  // playback -> sample, slot
    std::map<AudioHandle, Stream> streams;
    // One stream's decoded frames before gain; each stream overwrites the last one's.
    std::vector<float> scratch;

    // A program that ends without CloseAudio (a test, an early exit) still has the device's thread
    // mixing from these maps: it is stopped before they go.
    ~Mixer() {
        // Memory output has no thread to stop, and after CloseAudio the output is None, so the
        // device is not closed twice.
        if (output != Output::Device) return;
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
    }
};

// Built on first use and destroyed at program exit, which is when the destructor above runs.
Mixer& MixerState() {
    static Mixer m;
    return m;
}

using Lock = std::lock_guard<std::recursive_mutex>;

// Call with the lock held: one counter serves all three kinds. The mask keeps it out of the kind
// bits.
AudioHandle NewHandle(AudioHandle kind) {
    AudioHandle id = MixerState().nextId++ & ~kKindMask;
    return kind | id;
}

// Call with the lock held, and use the pointer only while it is held.
Playback* FindPlayback(AudioHandle channel) {
    auto it = MixerState().channels.find(channel);
    if (it == MixerState().channels.end()) return nullptr;
    auto s = MixerState().samples.find(it->second.first);
    if (s == MixerState().samples.end()) return nullptr;
    Playback& p = s->second.playbacks[it->second.second];
    // A reused slot carries a new handle, so an old one finds nothing instead of steering another
    // sound.
    return p.handle == channel ? &p : nullptr;
}

Stream* FindStream(AudioHandle stream) {
    auto it = MixerState().streams.find(stream);
    return it == MixerState().streams.end() ? nullptr : &it->second;
}

// The near side stays at full level and the far side fades out as the pan moves away from it.
void Gains(int volume, int pan, float& left, float& right) {
    float v = static_cast<float>(volume) / 100.0f;
    // Volume 80 with pan 50 gives left 0.8 * 0.5 = 0.4 and right 0.8.
    left = v * (pan > 0 ? static_cast<float>(100 - pan) / 100.0f : 1.0f);
    right = v * (pan < 0 ? static_cast<float>(100 + pan) / 100.0f : 1.0f);
}

// Call with the lock held. The sources add onto a cleared buffer, so sums may pass 1.0 until
// MixToS16 clips them.
void MixInto(float* out, size_t frames) {
    Mixer& m = MixerState();
    std::fill(out, out + frames * 2, 0.0f);
    for (auto& [handle, sample] : m.samples) {
        size_t length = sample.frames.size() / 2;
        for (Playback& p : sample.playbacks) {
            // Without the length test, a looping voice of an empty sample would wrap to 0 and read
            // past its data.
            if (p.state != State::Playing || length == 0) continue;
            float gl, gr;
            Gains(p.volume, p.pan, gl, gr);
            for (size_t i = 0; i < frames; ++i) {
                // Tested before each read, so a loop can wrap several times within one block and
                // pos is in range when used.
                if (p.pos >= length) {
                    if (!p.loop) {
                        p.state = State::Stopped;
                        break;
                    }
                    p.pos = 0;
                }
                out[i * 2] += sample.frames[p.pos * 2] * gl;
                out[i * 2 + 1] += sample.frames[p.pos * 2 + 1] * gr;
                ++p.pos;
            }
            // A sound that ends exactly with the block stops now; otherwise ChannelIsActive would
            // report it as playing until the next block.
            if (p.pos >= length && !p.loop) p.state = State::Stopped;
        }
    }
    for (auto& [handle, stream] : m.streams) {
        if (stream.state != State::Playing) continue;
        float gl, gr;
        Gains(stream.volume, stream.pan, gl, gr);
        m.scratch.resize(frames * 2);
        size_t done = 0;
        bool rewound = false;
        while (done < frames) {
            // A short read counts as the end of the data, so this relies on Read filling the whole
            // request before that.
            size_t got = stream.decoder->Read(m.scratch.data() + done * 2, frames - done);
            done += got;
            // A frame decoded since the last rewind shows the track is not empty. A 400-frame loop
            // fills a 1024-frame block with reads of 400, 400 and 224, rewinding twice.
            if (got > 0) rewound = false;
            if (done < frames) {
                // The end: start again when looping (a stream too short to give a frame stops).
                if (!stream.loop || rewound || !stream.decoder->Rewind()) {
                    stream.state = State::Stopped;
                    stream.ended = true;
                    break;
                }
                rewound = true;
            }
        }
        // Only the decoded frames are added; the rest of the block keeps whatever the other
        // sources put there.
        for (size_t i = 0; i < done; ++i) {
            out[i * 2] += m.scratch[i * 2] * gl;
            out[i * 2 + 1] += m.scratch[i * 2 + 1] * gr;
        }
        // Unlike a sample's position, this one is not reset by a loop: it counts on until
        // ChannelPlay restarts the stream.
        stream.pos += done;
    }
}

void MixToS16(int16_t* out, size_t frames) {
    std::vector<float> mixed(frames * 2);
    MixInto(mixed.data(), frames);
    for (size_t i = 0; i < frames * 2; ++i) {
        // Two sounds at 0.8 sum to 1.6, are held at 1.0 and come out as 32767. Without the clamp
        // the conversion would overflow int16_t.
        float v = std::clamp(mixed[i], -1.0f, 1.0f) * 32767.0f;
        out[i] = static_cast<int16_t>(std::lrint(v));
    }
}

// Called on the audio thread, so it takes the lock before touching the maps.
void DeviceHook(void*, Uint8* stream, int len) {
    Lock guard(MixerState().lock);
    // len is in bytes and a frame is two 16-bit values: 4096 bytes make 1024 frames.
    MixToS16(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(len) / 4);
}

// Linear resampling of a whole decoded or given sound to the output rate.
std::vector<float> Resample(const std::vector<float>& stereo, int rate) {
    if (rate == kAudioRate) return stereo;
    size_t inFrames = stereo.size() / 2;
    // An empty input must leave here, since inFrames - 1 below would wrap around to a huge index.
    if (inFrames == 0) return {};
    size_t outFrames = static_cast<size_t>(static_cast<double>(inFrames) * kAudioRate / rate);
    std::vector<float> out(outFrames * 2);
    double step = static_cast<double>(rate) / kAudioRate;
    for (size_t i = 0; i < outFrames; ++i) {
        // At half the output rate step is 0.5, so output frame 3 falls at 1.5, midway between
        // input frames 1 and 2.
        double at = static_cast<double>(i) * step;
        size_t a = std::min(static_cast<size_t>(at), inFrames - 1);
        // The last frame has no right neighbour, so it is blended with itself.
        size_t b = std::min(a + 1, inFrames - 1);
        float t = static_cast<float>(at - static_cast<double>(a));
        for (int c = 0; c < 2; ++c) out[i * 2 + c] = stereo[a * 2 + c] + (stereo[b * 2 + c] - stereo[a * 2 + c]) * t;
    }
    return out;
}

AudioHandle AddSample(std::vector<float> frames, int maxPlaybacks) {
    Lock guard(MixerState().lock);
    // Tested again under the lock: the output may have closed while the caller was decoding, and
    // LoadSamplePcm does not test it at all.
    if (MixerState().output == Output::None || frames.empty()) return 0;
    AudioHandle h = NewHandle(kSampleKind);
    Sample& s = MixerState().samples[h];
    s.frames = std::move(frames);
    // The slot count is fixed from here on; it limits how many voices of this sample can sound at
    // once.
    s.playbacks.resize(static_cast<size_t>(std::clamp(maxPlaybacks, kMinPlaybacks, kMaxPlaybacks)));
    return h;
}

// Safety limits against damaged or hostile files: two minutes of decoded sample, and the size of
// a file read whole.
constexpr size_t kMaxSampleFrames = static_cast<size_t>(kAudioRate) * 120;
constexpr int64_t kMaxSoundFileBytes = int64_t{256} << 20;

// Gives nullopt when the file cannot be opened, is empty, is over the limit or yields fewer bytes
// than its size.
std::optional<std::vector<uint8_t>> ReadSoundFile(std::string_view gamePath) {
    File f;
    if (!f.Open(gamePath, File::Mode::Read)) return std::nullopt;
    int64_t size = f.Size();
    // Checked before the cast, which would turn a negative size into a huge allocation.
    if (size <= 0 || size > kMaxSoundFileBytes) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!f.ReadExact(bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
}

// Makes no copy of the bytes. The decoder is opened before the lock is taken, so mixing does not
// wait for it.
AudioHandle AddStream(Stream stream, const uint8_t* bytes, size_t size) {
    stream.decoder = std::make_unique<OggDecoder>();
    if (!stream.decoder->Open(bytes, size, kAudioRate)) return 0;
    Lock guard(MixerState().lock);
    if (MixerState().output == Output::None) return 0;
    AudioHandle h = NewHandle(kStreamKind);
    // The stream enters the map stopped; it sounds only after ChannelPlay.
    MixerState().streams.emplace(h, std::move(stream));
    return h;
}

}  // namespace

bool OpenAudioDevice() {
    // A scripted run must repeat exactly, but a sound card plays by the wall clock: a track that
    // ends there would make play draw its next track from the game's random numbers at a moment
    // set by the machine's speed. So a script's run mixes only on demand, and its music never ends.
    if (!Automation().scriptFile.empty()) return OpenMemoryAudio();
    {
        Lock guard(MixerState().lock);
        // Any open output counts as success, a memory one included; it is not swapped for the
        // device.
        if (MixerState().output != Output::None) return true;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No changes allowed: SDL converts to the card, so our mixing rate stays fixed.
    if (Mix_OpenAudioDevice(kAudioRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) return false;
    // The library's own channels are not needed, as all sound goes through the hook.
    Mix_AllocateChannels(0);
    {
        Lock guard(MixerState().lock);
        MixerState().output = Output::Device;
    }
    // Outside our lock: the library takes its own, which its thread holds while the hook waits
    // for ours.
    Mix_HookMusic(&DeviceHook, nullptr);
    return true;
}

// Returns true even when a device is already open; the device then stays and RenderAudio gives
// silence.
bool OpenMemoryAudio() {
    Lock guard(MixerState().lock);
    if (MixerState().output == Output::None) MixerState().output = Output::Memory;
    return true;
}

void CloseAudio() {
    Output was;
    {
        Lock guard(MixerState().lock);
        was = MixerState().output;
    }
    if (was == Output::Device) {
        // Outside our lock, for the same reason as at opening.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
    }
    Lock guard(MixerState().lock);
    // Every handle given out so far goes dead here. nextId is not reset, so old handles do not
    // match sounds loaded after a reopening.
    MixerState().samples.clear();
    MixerState().channels.clear();
    MixerState().streams.clear();
    MixerState().output = Output::None;
}

bool AudioOpen() {
    Lock guard(MixerState().lock);
    return MixerState().output != Output::None;
}

void RenderAudio(int16_t* out, size_t frames) {
    Lock guard(MixerState().lock);
    // With a device, its thread moves the positions on; mixing here as well would advance every
    // sound twice.
    if (MixerState().output != Output::Memory) {
        std::fill(out, out + frames * 2, int16_t{0});
        return;
    }
    MixToS16(out, frames);
}

std::vector<int16_t> RenderAudioMs(uint32_t ms) {
    // The division comes before the doubling, so a part frame is dropped and the count stays even.
    std::vector<int16_t> out(static_cast<size_t>(ms) * kAudioRate / 1000 * 2);
    RenderAudio(out.data(), out.size() / 2);
    return out;
}

AudioHandle LoadSample(const uint8_t* bytes, size_t size, int maxPlaybacks) {
    // Spares the decoding when there is no output to add the sample to.
    if (!AudioOpen()) return 0;
    OggDecoder decoder;
    if (!decoder.Open(bytes, size, kAudioRate)) return 0;
    std::vector<float> frames;
    float block[2048];
    for (;;) {
        size_t got = decoder.Read(block, 1024);
        if (got == 0) break;
        frames.insert(frames.end(), block, block + got * 2);
        // Checked after each block, so an overlong sound is given up at most 1024 frames past the
        // limit.
        if (frames.size() / 2 > kMaxSampleFrames) return 0;
    }
    return AddSample(std::move(frames), maxPlaybacks);
}

AudioHandle LoadSampleFile(std::string_view gamePath, int maxPlaybacks) {
    if (!AudioOpen()) return 0;
    std::optional<std::vector<uint8_t>> bytes = ReadSoundFile(gamePath);
    if (!bytes) return 0;
    // The file's bytes may go on return, since a sample keeps only its decoded frames.
    return LoadSample(bytes->data(), bytes->size(), maxPlaybacks);
}

AudioHandle LoadSamplePcm(const int16_t* interleaved, size_t frames, int channels, int rate, int maxPlaybacks) {
    // The lower bound on rate also keeps Resample from dividing by zero.
    if (!interleaved || frames == 0 || frames > kMaxSampleFrames || channels < 1 || channels > 2 || rate < 1000 ||
        rate > 384000) {
        return 0;
    }
    std::vector<float> stereo(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        // Dividing by 32768 maps -32768 to -1.0 and 16384 to 0.5. A mono value goes to both sides.
        float l = interleaved[i * static_cast<size_t>(channels)] / 32768.0f;
        float r = channels == 2 ? interleaved[i * 2 + 1] / 32768.0f : l;
        stereo[i * 2] = l;
        stereo[i * 2 + 1] = r;
    }
    return AddSample(Resample(stereo, rate), maxPlaybacks);
}

// Gives a stopped channel with default volume, pan and loop, so these are set anew each time. Play
// it before asking for another: a slot still stopped is handed out again, and its earlier handle
// goes dead.
AudioHandle SampleGetChannel(AudioHandle sample) {
    Lock guard(MixerState().lock);
    auto it = MixerState().samples.find(sample);
    if (it == MixerState().samples.end()) return 0;
    std::vector<Playback>& slots = it->second.playbacks;
    size_t chosen = slots.size();
    for (size_t i = 0; i < slots.size() && chosen == slots.size(); ++i) {
        if (slots[i].state == State::Stopped) chosen = i;
    }
    if (chosen == slots.size()) {
        // All busy: the one that has played longest makes way.
        chosen = 0;
        for (size_t i = 1; i < slots.size(); ++i) {
            // Paused voices count as busy too. With positions 300, 900 and 500 the second slot is
            // taken; a looping voice counts only from its last wrap.
            if (slots[i].pos > slots[chosen].pos) chosen = i;
        }
    }
    Playback& p = slots[chosen];
    // The displaced voice's handle is removed first, so its holder's later calls return false or a
    // default.
    if (p.handle) MixerState().channels.erase(p.handle);
    p = Playback{};
    p.handle = NewHandle(kChannelKind);
    MixerState().channels[p.handle] = {sample, chosen};
    return p.handle;
}

bool SampleStop(AudioHandle sample) {
    Lock guard(MixerState().lock);
    auto it = MixerState().samples.find(sample);
    if (it == MixerState().samples.end()) return false;
    // The slots keep their handles, so the same channels can be played again, from the beginning.
    for (Playback& p : it->second.playbacks) p.state = State::Stopped;
    return true;
}

// Counted at the output rate, after resampling, so it can differ from the frame count passed to
// LoadSamplePcm.
size_t SampleFrames(AudioHandle sample) {
    Lock guard(MixerState().lock);
    auto it = MixerState().samples.find(sample);
    return it == MixerState().samples.end() ? 0 : it->second.frames.size() / 2;
}

AudioHandle CreateStream(const uint8_t* bytes, size_t size) {
    if (!AudioOpen()) return 0;
    return AddStream(Stream{}, bytes, size);
}

AudioHandle CreateStreamFile(std::string_view gamePath) {
    if (!AudioOpen()) return 0;
    std::optional<std::vector<uint8_t>> bytes = ReadSoundFile(gamePath);
    if (!bytes) return 0;
    Stream s;
    s.ownBytes = std::move(*bytes);
    // The vector's buffer does not move when the stream record does.
    const uint8_t* data = s.ownBytes.data();
    // Pointer and size are read before the move, which takes the buffer out of s.
    size_t size = s.ownBytes.size();
    return AddStream(std::move(s), data, size);
}

bool FreeStream(AudioHandle stream) {
    // Declared outside the locked block so that the stream outlives the lock: the device's thread
    // does not wait while the decoder is destroyed.
    std::optional<Stream> gone;
    {
        Lock guard(MixerState().lock);
        auto it = MixerState().streams.find(stream);
        if (it == MixerState().streams.end()) return false;
        gone = std::move(it->second);
        MixerState().streams.erase(it);
    }
    return true;  // the decoder closes here, after the mixer has let go of it
}

bool ChannelPlay(AudioHandle channel, bool restart) {
    Lock guard(MixerState().lock);
    if (Playback* p = FindPlayback(channel)) {
        // A sample playback always starts again from its beginning when stopped.
        if (restart || p->state == State::Stopped) p->pos = 0;
        p->state = State::Playing;
        return true;
    }
    if (Stream* s = FindStream(channel)) {
        if (restart) {
            // A failed rewind returns before anything is changed, so the stream keeps its state
            // and position.
            if (!s->decoder->Rewind()) return false;
            s->pos = 0;
            s->ended = false;
        } else if (s->ended) {
            return true;  // played to its end: stays ended
        }
        // Without restart, a paused or hand-stopped stream goes on from where its decoder stands.
        s->state = State::Playing;
        return true;
    }
    return false;
}

// False for an unknown handle, but also for a channel that is not playing at the moment.
bool ChannelPause(AudioHandle channel) {
    Lock guard(MixerState().lock);
    if (Playback* p = FindPlayback(channel)) {
        if (p->state != State::Playing) return false;
        p->state = State::Paused;
        return true;
    }
    if (Stream* s = FindStream(channel)) {
        if (s->state != State::Playing) return false;
        s->state = State::Paused;
        return true;
    }
    return false;
}

bool ChannelStop(AudioHandle channel) {
    Lock guard(MixerState().lock);
    if (Playback* p = FindPlayback(channel)) {
        // pos is left as it is; ChannelPlay sets it back to 0 when the playback starts again.
        p->state = State::Stopped;
        return true;
    }
    if (Stream* s = FindStream(channel)) {
        s->state = State::Stopped;
        return true;
    }
    return false;
}

int ChannelIsActive(AudioHandle channel) {
    Lock guard(MixerState().lock);
    // An unknown or displaced handle therefore reads as stopped, just like a sound that has
    // finished.
    State state = State::Stopped;
    if (Playback* p = FindPlayback(channel)) state = p->state;
    else if (Stream* s = FindStream(channel)) state = s->state;
    switch (state) {
        case State::Playing: return kChannelPlaying;
        case State::Paused: return kChannelPaused;
        default: return kChannelStopped;
    }
}

bool ChannelSetVolume(AudioHandle channel, int percent) {
    Lock guard(MixerState().lock);
    // 150 becomes 100. The mixer reads the volume once per block, so a change is heard from the
    // next block on.
    percent = std::clamp(percent, 0, 100);
    // The comma stores the value and then yields true.
    if (Playback* p = FindPlayback(channel)) return p->volume = percent, true;
    if (Stream* s = FindStream(channel)) return s->volume = percent, true;
    return false;
}

// 0 can mean a silent channel or an unknown handle.
int ChannelVolume(AudioHandle channel) {
    Lock guard(MixerState().lock);
    if (Playback* p = FindPlayback(channel)) return p->volume;
    if (Stream* s = FindStream(channel)) return s->volume;
    return 0;
}

bool ChannelSetPan(AudioHandle channel, int pan) {
    Lock guard(MixerState().lock);
    // Gains subtracts the pan from 100, so a value beyond 100 would turn the far side's gain
    // negative.
    pan = std::clamp(pan, kPanLeft, kPanRight);
    if (Playback* p = FindPlayback(channel)) return p->pan = pan, true;
    if (Stream* s = FindStream(channel)) return s->pan = pan, true;
    return false;
}

int ChannelPan(AudioHandle channel) {
    Lock guard(MixerState().lock);
    if (Playback* p = FindPlayback(channel)) return p->pan;
    if (Stream* s = FindStream(channel)) return s->pan;
    return 0;
}

// The flag is read when the end is reached, so clearing it lets a sound play out its current round
// and then stop. Setting it does not revive one that has already stopped.
bool ChannelSetLoop(AudioHandle channel, bool loop) {
    Lock guard(MixerState().lock);
    if (Playback* p = FindPlayback(channel)) return p->loop = loop, true;
    if (Stream* s = FindStream(channel)) return s->loop = loop, true;
    return false;
}

bool ChannelLoops(AudioHandle channel) {
    Lock guard(MixerState().lock);
    if (Playback* p = FindPlayback(channel)) return p->loop;
    if (Stream* s = FindStream(channel)) return s->loop;
    return false;
}

// Counts frames mixed so far, which a device may not have sounded yet. A looping sample falls back
// to 0 at each wrap, while a stream counts on.
uint64_t ChannelPosition(AudioHandle channel) {
    Lock guard(MixerState().lock);
    if (Playback* p = FindPlayback(channel)) return p->pos;
    if (Stream* s = FindStream(channel)) return s->pos;
    return 0;
}

}  // namespace platform
