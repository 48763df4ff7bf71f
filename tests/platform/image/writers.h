// Small writers for the test images: DDS, TGA and BMP byte by byte, PNG and JPEG through their libraries.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace imagetest {

using Bytes = std::vector<uint8_t>;

inline void Put8(Bytes& b, uint32_t v) { b.push_back(static_cast<uint8_t>(v)); }
inline void Put16(Bytes& b, uint32_t v) {
    Put8(b, v);
    Put8(b, v >> 8);
}
inline void Put32(Bytes& b, uint32_t v) {
    Put16(b, v);
    Put16(b, v >> 16);
}
inline void Append(Bytes& b, std::span<const uint8_t> more) { b.insert(b.end(), more.begin(), more.end()); }

// ---- DDS ----

inline constexpr uint32_t kDdpfAlphaPixels = 0x1, kDdpfAlpha = 0x2, kDdpfFourCc = 0x4, kDdpfRgb = 0x40,
                          kDdpfLuminance = 0x20000;

struct DdsPixelFormat {
    uint32_t flags = 0, fourCc = 0, bits = 0, r = 0, g = 0, b = 0, a = 0;
};

inline constexpr uint32_t FourCc(const char (&s)[5]) {
    return static_cast<uint8_t>(s[0]) | (static_cast<uint8_t>(s[1]) << 8) |
           (static_cast<uint8_t>(s[2]) << 16) | (static_cast<uint32_t>(static_cast<uint8_t>(s[3])) << 24);
}

struct DdsSpec {
    uint32_t width = 1, height = 1;
    DdsPixelFormat pf;
    uint32_t flags = 0x1007;  // caps, height, width, pixel format
    uint32_t depth = 0, mipCount = 0, caps2 = 0;
    uint32_t headerSize = 124;
};

inline Bytes MakeDds(const DdsSpec& s, std::span<const uint8_t> data) {
    Bytes b;
    Put32(b, FourCc("DDS "));
    Put32(b, s.headerSize);
    Put32(b, s.flags);
    Put32(b, s.height);
    Put32(b, s.width);
    Put32(b, 0);  // pitch
    Put32(b, s.depth);
    Put32(b, s.mipCount);
    for (int i = 0; i < 11; ++i) Put32(b, 0);
    Put32(b, 32);
    Put32(b, s.pf.flags);
    Put32(b, s.pf.fourCc);
    Put32(b, s.pf.bits);
    Put32(b, s.pf.r);
    Put32(b, s.pf.g);
    Put32(b, s.pf.b);
    Put32(b, s.pf.a);
    Put32(b, 0x1000);  // caps: texture
    Put32(b, s.caps2);
    for (int i = 0; i < 3; ++i) Put32(b, 0);
    Append(b, data);
    return b;
}

// A DXT colour block: two 5:6:5 end colours and sixteen 2-bit indices, pixel 0 in the lowest bits.
inline Bytes ColourBlock(uint16_t c0, uint16_t c1, uint32_t indices) {
    Bytes b;
    Put16(b, c0);
    Put16(b, c1);
    Put32(b, indices);
    return b;
}

// DXT3: sixteen 4-bit alphas (pixel 0 in the lowest bits) before the colour block.
inline Bytes Dxt3Block(uint64_t alphas, const Bytes& colour) {
    Bytes b;
    Put32(b, static_cast<uint32_t>(alphas));
    Put32(b, static_cast<uint32_t>(alphas >> 32));
    Append(b, colour);
    return b;
}

// DXT5: two end alphas and sixteen 3-bit indices (48 bits) before the colour block.
inline Bytes Dxt5Block(uint8_t a0, uint8_t a1, uint64_t indices, const Bytes& colour) {
    Bytes b;
    Put8(b, a0);
    Put8(b, a1);
    for (int i = 0; i < 6; ++i) Put8(b, static_cast<uint32_t>(indices >> (8 * i)));
    Append(b, colour);
    return b;
}

// ---- TGA ----

struct TgaSpec {
    uint8_t type = 2;
    uint16_t width = 1, height = 1;
    uint8_t bits = 24;
    uint8_t descriptor = 0;  // 0x20 top-down, 0x10 right-to-left, low nibble alpha bits
    std::string id;
    bool hasMap = false;
    uint16_t mapFirst = 0;
    uint8_t mapEntryBits = 0;
    Bytes map;  // the entries as stored
};

// `data` is the pixel data as stored (raw values, or packets for the run-length types).
inline Bytes MakeTga(const TgaSpec& s, std::span<const uint8_t> data) {
    Bytes b;
    const uint32_t entryBytes = (s.mapEntryBits + 7u) / 8u;
    Put8(b, static_cast<uint32_t>(s.id.size()));
    Put8(b, s.hasMap ? 1 : 0);
    Put8(b, s.type);
    Put16(b, s.mapFirst);
    Put16(b, entryBytes ? static_cast<uint32_t>(s.map.size() / entryBytes) : 0);
    Put8(b, s.mapEntryBits);
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, s.width);
    Put16(b, s.height);
    Put8(b, s.bits);
    Put8(b, s.descriptor);
    b.insert(b.end(), s.id.begin(), s.id.end());
    Append(b, s.map);
    Append(b, data);
    return b;
}

// One run-length packet: `count` copies of one value.
inline Bytes TgaRun(int count, std::span<const uint8_t> value) {
    Bytes b;
    Put8(b, 0x80 | (count - 1));
    Append(b, value);
    return b;
}

// One raw packet: `values` holds count values as stored.
inline Bytes TgaRaw(int count, std::span<const uint8_t> values) {
    Bytes b;
    Put8(b, count - 1);
    Append(b, values);
    return b;
}

// ---- BMP ----

struct BmpSpec {
    int32_t width = 1, height = 1;  // negative height: rows from the top
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    std::vector<uint32_t> masks;    // written after the 40-byte header (bit fields)
    std::vector<uint32_t> palette;  // 0x00RRGGBB
};

// `rows` holds each row's bytes unpadded, in file order; the writer pads them to four bytes.
inline Bytes MakeBmp(const BmpSpec& s, const std::vector<Bytes>& rows) {
    Bytes pixels;
    for (const Bytes& r : rows) {
        Append(pixels, r);
        while (pixels.size() % 4) pixels.push_back(0);
    }
    const uint32_t offset = 14 + 40 + 4 * static_cast<uint32_t>(s.masks.size() + s.palette.size());
    Bytes b;
    Put8(b, 'B');
    Put8(b, 'M');
    Put32(b, offset + static_cast<uint32_t>(pixels.size()));
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, static_cast<uint32_t>(s.width));
    Put32(b, static_cast<uint32_t>(s.height));
    Put16(b, 1);
    Put16(b, s.bits);
    Put32(b, s.compression);
    Put32(b, static_cast<uint32_t>(pixels.size()));
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, s.coloursUsed);
    Put32(b, 0);
    for (uint32_t m : s.masks) Put32(b, m);
    for (uint32_t c : s.palette) Put32(b, c);
    Append(b, pixels);
    return b;
}

// ---- PNG and JPEG through the libraries (see writers.cpp) ----

struct PngSpec {
    int width = 1, height = 1;
    int colourType = 6;  // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<uint32_t> palette;  // 0x00RRGGBB
    Bytes paletteAlpha;             // tRNS for palettes
    int greyKey = -1;               // tRNS for grey images
    std::vector<Bytes> rows;        // packed as PNG stores them
};
Bytes MakePng(const PngSpec& spec);

// A baseline JPEG of RGB (3 bytes per pixel) or grey (1 byte) samples.
Bytes MakeJpeg(int width, int height, bool grey, std::span<const uint8_t> samples, int quality = 95,
               bool progressive = false);

}  // namespace imagetest
