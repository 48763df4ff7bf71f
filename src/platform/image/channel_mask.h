// Pixel channels described by bit masks, widened to eight bits by repeating their bits.
#pragma once

#include <bit>
#include <cstdint>

namespace platform::image_detail {

// Repeats an n-bit value until eight bits are filled (5-bit v gives (v << 3) | (v >> 2), 1-bit gives
// 0 or 255); wider values keep their top eight bits.
constexpr uint32_t WidenBits(uint32_t v, int bits) {
    if (bits <= 0) return 0;
    if (bits >= 8) return (v >> (bits - 8)) & 0xFF;
    uint32_t out = 0;
    int have = 0;
    while (have < 8) {
        out = (out << bits) | v;
        have += bits;
    }
    return (out >> (have - 8)) & 0xFF;
}

// One channel: where its bits sit in a pixel value and how many there are.
struct ChannelMask {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // Masks with holes in them are not a channel any file format uses.
    static constexpr bool Contiguous(uint32_t mask) {
        if (mask == 0) return true;
        uint32_t m = mask >> std::countr_zero(mask);
        return (m & (m + 1)) == 0;
    }
    static constexpr ChannelMask From(uint32_t mask) {
        ChannelMask c;
        c.mask = mask;
        if (mask != 0) {
            c.shift = std::countr_zero(mask);
            c.bits = std::popcount(mask);
        }
        return c;
    }
    constexpr bool Present() const { return mask != 0; }
    constexpr uint32_t Extract(uint32_t pixel) const {
        return WidenBits((pixel & mask) >> shift, bits);
    }
};

// Turns a pixel value into ARGB by four masks. A missing alpha gives 255; missing colour gives 0.
struct MaskLayout {
    ChannelMask r, g, b, a;
    bool luminance = false;  // r holds a grey level copied to all three colours

    constexpr uint32_t ToArgb(uint32_t pixel) const {
        uint32_t alpha = a.Present() ? a.Extract(pixel) : 0xFF;
        uint32_t red = r.Present() ? r.Extract(pixel) : 0;
        uint32_t green = luminance ? red : (g.Present() ? g.Extract(pixel) : 0);
        uint32_t blue = luminance ? red : (b.Present() ? b.Extract(pixel) : 0);
        return (alpha << 24) | (red << 16) | (green << 8) | blue;
    }
};

constexpr MaskLayout MakeMaskLayout(uint32_t r, uint32_t g, uint32_t b, uint32_t a,
                                    bool luminance = false) {
    MaskLayout m;
    m.r = ChannelMask::From(r);
    m.g = ChannelMask::From(g);
    m.b = ChannelMask::From(b);
    m.a = ChannelMask::From(a);
    m.luminance = luminance;
    return m;
}

}  // namespace platform::image_detail
