// Feeds arbitrary bytes to the BMP reader: probe, then full decode, which must agree with each other.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/image/image_codecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    platform::ImageInfo probed, decoded;
    std::vector<uint32_t> pixels;
    std::string error;
    const bool probeOk = platform::ReadBmp(bytes, probed, nullptr, error);
    const bool decodeOk = platform::ReadBmp(bytes, decoded, &pixels, error);
    if (decodeOk) {
        // A decoded image was probed the same and fills exactly its pixels, within the limits.
        if (!probeOk || probed.width != decoded.width || probed.height != decoded.height ||
            probed.format != decoded.format || !platform::ImageSizeAllowed(decoded.width, decoded.height) ||
            pixels.size() != static_cast<size_t>(decoded.width) * decoded.height)
            std::abort();
    } else if (!pixels.empty()) {
        std::abort();
    }
    return 0;
}
