// Ogg Vorbis through vorbisfile from a memory buffer, with linear resampling to the output rate.
#include "platform/audio/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

// Turns Ogg Vorbis bytes held by the caller into stereo float frames at a chosen output rate. Open
// gives vorbisfile callbacks over the memory block and works out how many source frames go into
// one output frame. Read then takes source frames one at a time from a queue of decoded frames,
// keeps the latest two and blends them by a fractional position. That position and the queue carry
// over between Read calls, so the block size a caller picks does not change the sound. Rewind
// seeks to the start and clears both.
struct OggDecoder::Impl {
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    size_t pos = 0;
    OggVorbis_File vf{};
    bool open = false;
    int channels = 0;
    double step = 1.0;  // source frames per output frame
    // Decoded source frames waiting to be resampled (stereo).
    std::vector<float> pending;
    size_t pendingAt = 0;
    bool sourceEnded = false;
    // The two source frames the output position lies between.
    float prev[2] = {};
    float cur[2] = {};
    double frac = 0.0;
    bool primed = false;

    // Works like fread: the byte count is clamped to what is left, and a result of 0 tells
    // vorbisfile that the data is over.
    static size_t ReadCb(void* out, size_t size, size_t count, void* self) {
        Impl* d = static_cast<Impl*>(self);
        size_t want = size * count;
        size_t n = std::min(want, d->size - d->pos);
        std::memcpy(out, d->bytes + d->pos, n);
        d->pos += n;
        return size ? n / size : 0;
    }
    static int SeekCb(void* self, ogg_int64_t offset, int whence) {
        Impl* d = static_cast<Impl*>(self);
        int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(d->pos) : static_cast<int64_t>(d->size);
        int64_t to = base + offset;
        if (to < 0 || to > static_cast<int64_t>(d->size)) return -1;
        d->pos = static_cast<size_t>(to);
        return 0;
    }
    static long TellCb(void* self) { return static_cast<long>(static_cast<Impl*>(self)->pos); }

    // The next source frame; false at the end of the data.
    bool NextSourceFrame(float frame[2]) {
        // A loop, because a decode call can yield nothing: a hole leaves the queue empty and the
        // next call is tried.
        while (pendingAt >= pending.size()) {
            if (sourceEnded) return false;
            pending.clear();
            pendingAt = 0;
            float** pcm = nullptr;
            int section = 0;
            long n = ov_read_float(&vf, &pcm, 1024, &section);
            if (n == OV_HOLE) continue;  // a gap in damaged data: go on with what follows
            if (n <= 0) {
                // Set for errors as well as for the real end, and kept until ResetStream, so later
                // calls return at once without decoding.
                sourceEnded = true;
                return false;
            }
            vorbis_info* info = ov_info(&vf, section);
            int ch = info ? info->channels : channels;
            pending.resize(static_cast<size_t>(n) * 2);
            for (long i = 0; i < n; ++i) {
                float l = pcm[0][i];
                // Mono goes to both sides; of more than two channels only the first two are used.
                float r = ch > 1 ? pcm[1][i] : l;
                pending[static_cast<size_t>(i) * 2] = l;
                pending[static_cast<size_t>(i) * 2 + 1] = r;
            }
        }
        frame[0] = pending[pendingAt];
        frame[1] = pending[pendingAt + 1];
        pendingAt += 2;
        return true;
    }

    void ResetStream() {
        pending.clear();
        pendingAt = 0;
        sourceEnded = false;
        frac = 0.0;
        primed = false;
    }
};

OggDecoder::OggDecoder() : impl_(std::make_unique<Impl>()) {}

OggDecoder::~OggDecoder() {
    if (impl_->open) ov_clear(&impl_->vf);
}

bool OggDecoder::Open(const uint8_t* bytes, size_t size, int outputRate) {
    Impl& d = *impl_;
    if (!bytes || size == 0 || outputRate <= 0) return false;
    d.bytes = bytes;
    d.size = size;
    d.pos = 0;
    // The close callback is null because the bytes belong to the caller and there is nothing to
    // close.
    ov_callbacks cb{&Impl::ReadCb, &Impl::SeekCb, nullptr, &Impl::TellCb};
    if (ov_open_callbacks(&d, &d.vf, nullptr, 0, cb) != 0) return false;
    d.open = true;
    vorbis_info* info = ov_info(&d.vf, -1);
    if (!info || info->channels < 1 || info->rate < 1000 || info->rate > 384000) return false;
    d.channels = info->channels;
    // A 22050 Hz source at 44100 Hz output gives 0.5: the output is frame 0, the midpoint of
    // frames 0 and 1, then frame 1.
    d.step = static_cast<double>(info->rate) / outputRate;
    d.ResetStream();
    return true;
}

size_t OggDecoder::Read(float* stereo, size_t frames) {
    Impl& d = *impl_;
    if (!d.open) return 0;
    if (!d.primed) {
        if (!d.NextSourceFrame(d.cur)) return 0;
        std::copy(d.cur, d.cur + 2, d.prev);
        d.primed = true;
        d.frac = 1.0;  // the first output frame is the first source frame
    }
    size_t written = 0;
    while (written < frames) {
        // Moves on by whole source frames until the position lies between prev and cur. With a
        // step of 2.0 this runs twice for each output frame after the first.
        while (d.frac >= 1.0) {
            std::copy(d.cur, d.cur + 2, d.prev);
            if (!d.NextSourceFrame(d.cur)) return written;
            d.frac -= 1.0;
        }
        float t = static_cast<float>(d.frac);
        stereo[written * 2] = d.prev[0] + (d.cur[0] - d.prev[0]) * t;
        stereo[written * 2 + 1] = d.prev[1] + (d.cur[1] - d.prev[1]) * t;
        ++written;
        d.frac += d.step;
    }
    return written;
}

bool OggDecoder::Rewind() {
    Impl& d = *impl_;
    if (!d.open) return false;
    if (ov_pcm_seek(&d.vf, 0) != 0) return false;
    // Frames decoded before the seek would otherwise still be played first.
    d.ResetStream();
    return true;
}

}  // namespace platform
