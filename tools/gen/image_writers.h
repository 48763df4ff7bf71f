// A minimal uncompressed DDS writer for generated art (fonts, test sheets): A8R8G8B8, one level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gen::writers {

// `argb` holds width × height pixels, 0xAARRGGBB, rows from the top.
std::vector<uint8_t> EncodeDdsA8R8G8B8(const std::vector<uint32_t>& argb, int width, int height);

}  // namespace gen::writers
