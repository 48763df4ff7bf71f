// Conversions between Cairo surfaces and game pictures, and the DDS and TGA writers.
#include "art/image.h"

#include <algorithm>

namespace art {

namespace {

// Converts pictures between cairo's premultiplied surfaces and straight-alpha Image pixels, and
// serialises an Image to DDS or TGA bytes. FromCairo produces the Image, MakeGlow can rewrite its
// colours in place, and an encoder appends a header and then the pixels in stored order.
// Multi-byte values go out low byte first through shifts, whatever the host's byte order. The
// encoders take the size from width and height, so pixels must hold exactly width * height
// entries.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low byte first turns 0xAARRGGBB into the byte order blue, green, red, alpha.
void PutBgra(std::vector<uint8_t>& out, uint32_t argb) { Put32(out, argb); }

}  // namespace

Image FromCairo(cairo_surface_t* surface) {
    // Cairo requires a flush before its pixel memory is read directly, or pending drawing could be
    // missed.
    cairo_surface_flush(surface);
    Image img;
    img.width = cairo_image_surface_get_width(surface);
    img.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    img.pixels.resize(static_cast<size_t>(img.width) * img.height);
    for (int y = 0; y < img.height; ++y) {
        // Rows are stepped by stride, since cairo may pad them beyond width * 4 bytes.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < img.width; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint32_t out = 0;
            // Fully transparent pixels become 0 and skip the division by alpha.
            if (a != 0) {
                // Adding a / 2 rounds to nearest, and the clamp stops a channel larger than alpha
                // from spilling into its neighbour. Alpha 128 with channel 64 gives 16384 / 128 =
                // 128.
                auto un = [&](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
                out = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
            }
            img.pixels[static_cast<size_t>(y) * img.width + x] = out;
        }
    }
    return img;
}

// The caller owns the returned surface and must destroy it.
cairo_surface_t* ToCairo(const Image& image) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < image.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
            uint32_t a = p >> 24;
            auto pre = [&](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre((p >> 16) & 0xFF) << 16) | (pre((p >> 8) & 0xFF) << 8) | pre(p & 0xFF);
        }
    }
    // Cairo must be told that its memory was written directly, or it may use stale cached
    // contents.
    cairo_surface_mark_dirty(s);
    return s;
}

std::vector<uint8_t> EncodeDds(const Image& image) {
    std::vector<uint8_t> out;
    // 128 bytes are the 4-byte magic plus the 124-byte header.
    out.reserve(128 + image.pixels.size() * 4);
    Put32(out, 0x20534444);                       // "DDS "
    Put32(out, 124);                              // header size
    Put32(out, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000);   // caps, height, width, pitch, pixel format
    Put32(out, static_cast<uint32_t>(image.height));
    Put32(out, static_cast<uint32_t>(image.width));
    Put32(out, static_cast<uint32_t>(image.width) * 4);  // pitch
    Put32(out, 0);                                // depth
    Put32(out, 0);                                // mip levels: level 0 only
    for (int i = 0; i < 11; ++i) Put32(out, 0);   // reserved
    Put32(out, 32);                               // pixel format size
    Put32(out, 0x40 | 0x1);                       // RGB with alpha
    Put32(out, 0);                                // no FourCC
    Put32(out, 32);
    // The red, green, blue and alpha masks must agree with the layout PutBgra writes.
    Put32(out, 0x00FF0000);
    Put32(out, 0x0000FF00);
    Put32(out, 0x000000FF);
    Put32(out, 0xFF000000);
    Put32(out, 0x1000);                           // a texture
    for (int i = 0; i < 4; ++i) Put32(out, 0);    // caps2..4, reserved
    for (uint32_t p : image.pixels) PutBgra(out, p);
    return out;
}

std::vector<uint8_t> EncodeTga(const Image& image) {
    std::vector<uint8_t> out;
    out.reserve(18 + image.pixels.size() * 4);
    out.push_back(0);  // no image id
    out.push_back(0);  // no colour map
    out.push_back(2);  // uncompressed true colour
    for (int i = 0; i < 5; ++i) out.push_back(0);  // no colour map entries
    Put16(out, 0);
    Put16(out, 0);
    // TGA stores each side in 16 bits, so the cast wraps sizes above 65535.
    Put16(out, static_cast<uint16_t>(image.width));
    Put16(out, static_cast<uint16_t>(image.height));
    out.push_back(32);
    out.push_back(0x20 | 8);  // top-left origin, 8 alpha bits
    for (uint32_t p : image.pixels) PutBgra(out, p);
    return out;
}

void MakeGlow(Image& image) {
    for (uint32_t& p : image.pixels) {
        uint32_t a = p >> 24;
        if (a == 0) {
            p = 0;
            continue;
        }
        // Blends the colour toward white as alpha falls, so the result plus alpha is at least 255:
        // alpha 128 with channel 0 gives 127. It expects straight alpha, and a second pass would
        // brighten the colours again.
        auto lift = [&](uint32_t c) { return std::min<uint32_t>(255, 255 - a + (a * c + 127) / 255); };
        p = (a << 24) | (lift((p >> 16) & 0xFF) << 16) | (lift((p >> 8) & 0xFF) << 8) | lift(p & 0xFF);
    }
}

}  // namespace art
