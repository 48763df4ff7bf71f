// Reading images the game ships (DDS, TGA, BMP, PNG, JPEG) into 32-bit ARGB pixels.
//
// The file type is told by the bytes, not by the name: "DDS ", the PNG signature, the JPEG start
// marker and "BM" are recognised; anything else is tried as TGA, which has no signature.
// Pixels are copied exactly: no colour key, no filtering, no resizing. Channels narrower than eight
// bits are widened by repeating their bits (5-bit v gives (v << 3) | (v >> 2)); formats without alpha
// give alpha 255; L8 gives grey, A8 gives black with its alpha.
//
// Limits: an image wider or taller than kMaxImageSide pixels, or with more than kMaxImagePixels
// pixels, is refused before anything is allocated for it, and so is a file larger than
// kMaxImageFileBytes read from the disk. Damaged or truncated data fails; no decoder reads past the
// end of what it was given.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image/pixel_format.h"

namespace platform {

inline constexpr int kMaxImageSide = 8192;
inline constexpr int64_t kMaxImagePixels = 16 * 1024 * 1024;
inline constexpr int64_t kMaxImageFileBytes = 256 * 1024 * 1024;

enum class ImageFileType { Unknown, Dds, Tga, Bmp, Png, Jpeg };

std::string_view ImageFileTypeName(ImageFileType type);  // "DDS", "TGA", ...

// What a probe tells without decoding the pixels.
struct ImageInfo {
    int width = 0;
    int height = 0;
    // The layout the file stores its pixels in. Colour-mapped images report their palette's
    // layout, so the format always describes colours the decoded pixels can hold.
    PixelFormat format = PixelFormat::Unknown;
    ImageFileType fileType = ImageFileType::Unknown;
};

// A decoded image: width × height pixels, 0xAARRGGBB, rows from the top.
struct Image {
    ImageInfo info;
    std::vector<uint32_t> pixels;

    int width() const { return info.width; }
    int height() const { return info.height; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * info.width + x]; }
};

// Each takes an optional `error` that receives a short reason on failure (for the log).
std::optional<ImageInfo> ProbeImage(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<Image> DecodeImage(std::span<const uint8_t> bytes, std::string* error = nullptr);

// The same for a file named by a game path.
std::optional<ImageInfo> ProbeImageFile(std::string_view gamePath, std::string* error = nullptr);
std::optional<Image> DecodeImageFile(std::string_view gamePath, std::string* error = nullptr);

// True when width and height are within the limits above (both at least 1).
bool ImageSizeAllowed(int64_t width, int64_t height);

}  // namespace platform
