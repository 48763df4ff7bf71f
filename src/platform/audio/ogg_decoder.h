// Ogg Vorbis decoding from bytes in memory, resampled to the output rate as stereo floats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class OggDecoder {
public:
    OggDecoder();
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    // The bytes must outlive the decoder. False for data that is not Ogg Vorbis.
    bool Open(const uint8_t* bytes, size_t size, int outputRate);
    // Writes up to `frames` stereo frames at the output rate; fewer only at the end.
    size_t Read(float* stereo, size_t frames);
    bool Rewind();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
