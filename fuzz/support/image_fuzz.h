// The check every image decoder's fuzz target makes: probe and full decode agree, within the limits.
#pragma once

#include "platform/image/image_codecs.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace fuzzsupport {

using ImageReader = bool (*)(std::span<const uint8_t>, platform::ImageInfo&, std::vector<uint32_t>*, std::string&);

inline void CheckImageReader(ImageReader read, const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    platform::ImageInfo probed, decoded;
    std::vector<uint32_t> pixels;
    std::string error;
    const bool probeOk = read(bytes, probed, nullptr, error);
    const bool decodeOk = read(bytes, decoded, &pixels, error);
    if (decodeOk) {
        // A decoded image was probed the same and fills exactly its pixels, within the limits.
        if (!probeOk || probed.width != decoded.width || probed.height != decoded.height ||
            probed.format != decoded.format || !platform::ImageSizeAllowed(decoded.width, decoded.height) ||
            pixels.size() != static_cast<size_t>(decoded.width) * decoded.height)
            std::abort();
    } else if (!pixels.empty()) {
        std::abort();
    }
}

}  // namespace fuzzsupport
