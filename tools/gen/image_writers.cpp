// The DDS layout the game's loader reads most simply: a 128-byte header and 32-bit BGRA texels.
#include "image_writers.h"

namespace gen::writers {

std::vector<uint8_t> EncodeDdsA8R8G8B8(const std::vector<uint32_t>& argb, int width, int height) {
    std::vector<uint8_t> out;
    auto put = [&](uint32_t v) {
        for (int k = 0; k < 4; ++k) out.push_back(uint8_t(v >> (8 * k)));
    };
    put(0x20534444);  // "DDS "
    put(124);         // header size
    put(0x1 | 0x2 | 0x4 | 0x8 | 0x1000);  // caps, height, width, pitch, pixel format
    put(uint32_t(height));
    put(uint32_t(width));
    put(uint32_t(width) * 4);  // pitch
    put(0);                    // depth
    put(0);                    // mipmap count
    for (int i = 0; i < 11; ++i) put(0);
    put(32);          // pixel format size
    put(0x40 | 0x1);  // RGB with alpha
    put(0);           // no FourCC
    put(32);
    put(0x00FF0000);
    put(0x0000FF00);
    put(0x000000FF);
    put(0xFF000000);
    put(0x1000);  // a plain texture
    for (int i = 0; i < 4; ++i) put(0);
    for (size_t i = 0; i < size_t(width) * size_t(height) && i < argb.size(); ++i) put(argb[i]);
    return out;
}

}  // namespace gen::writers
