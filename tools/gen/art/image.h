// Pictures as the game files hold them: 32-bit pixels with straight (not premultiplied) alpha.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace art {

// Row-major pixels, top row first, each 0xAARRGGBB with straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Cairo paints premultiplied colour; the files want it straight.
Image FromCairo(cairo_surface_t* surface);
// The other way, for the contact sheets.
cairo_surface_t* ToCairo(const Image& image);

// Uncompressed A8R8G8B8 DDS with the standard 124-byte header, one mip level.
std::vector<uint8_t> EncodeDds(const Image& image);
// Uncompressed 32-bit true-colour TGA stored top row first.
std::vector<uint8_t> EncodeTga(const Image& image);

// Glow-blended art multiplies what lies below by (colour + alpha). Drawn as "how much light" with
// alpha, it is rewritten so that colour + alpha never drops under 1: the glow can only brighten.
void MakeGlow(Image& image);

}  // namespace art
