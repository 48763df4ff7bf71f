// Writing ARGB pixels as an RGBA PNG, for screenshots, generated art and test images.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// `argb` holds width × height pixels, 0xAARRGGBB, rows from the top. Nullopt when the size does not
// match the pixels, is outside the image limits, or libpng fails.
std::optional<std::vector<uint8_t>> EncodePng(std::span<const uint32_t> argb, int width, int height);

// Encodes and writes the file in one step (the old file stays if anything fails).
bool SavePngFile(std::string_view gamePath, std::span<const uint32_t> argb, int width, int height);

}  // namespace platform
