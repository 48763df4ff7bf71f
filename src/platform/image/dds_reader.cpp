// DDS images: the DXT block formats and the uncompressed layouts told by their bit masks; level 0 only.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/image/byte_reader.h"
#include "platform/image/channel_mask.h"
#include "platform/image/image_codecs.h"
#include "platform/image/read_failure.h"

namespace platform {

using image_detail::ByteReader;
using image_detail::Fail;
using image_detail::MakeMaskLayout;
using image_detail::MaskLayout;
using image_detail::WidenBits;

namespace {

// Turns a DDS file held in memory into image facts and, on request, 32-bit ARGB pixels. ReadDds
// walks the header in file order, refuses what it cannot handle, then settles the format either
// from the four-character code or by matching the bit masks through FindLayout. The format gives
// the number of bytes level 0 takes, and ReadDds asks the reader for that many before decoding.
// The two decoders rely on this, since they index the data without bounds checks of their own.
constexpr uint32_t kHeaderSize = 124;
constexpr uint32_t kPixelFormatSize = 32;
constexpr uint32_t kFlagDepth = 0x800000;
constexpr uint32_t kPfAlphaPixels = 0x1;
constexpr uint32_t kPfAlpha = 0x2;
constexpr uint32_t kPfFourCc = 0x4;
constexpr uint32_t kPfRgb = 0x40;
constexpr uint32_t kPfLuminance = 0x20000;
constexpr uint32_t kCaps2Cubemap = 0x200;
constexpr uint32_t kCaps2Volume = 0x200000;

struct DdsPixelFormat {
    uint32_t flags = 0, fourCc = 0, bitCount = 0, r = 0, g = 0, b = 0, a = 0;
};

struct UncompressedLayout {
    PixelFormat format;
    uint32_t bitCount, r, g, b, a;
    bool luminance;
};

// Rows are matched by exact equality of bit count and masks, so no two rows may describe the same
// combination. Luminance rows keep their grey mask in r and leave g and b at zero.
constexpr std::array<UncompressedLayout, 13> kLayouts = {{
    {PixelFormat::A8R8G8B8, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, false},
    {PixelFormat::X8R8G8B8, 32, 0xFF0000, 0xFF00, 0xFF, 0, false},
    {PixelFormat::A8B8G8R8, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000, false},
    {PixelFormat::X8B8G8R8, 32, 0xFF, 0xFF00, 0xFF0000, 0, false},
    {PixelFormat::R8G8B8, 24, 0xFF0000, 0xFF00, 0xFF, 0, false},
    {PixelFormat::R5G6B5, 16, 0xF800, 0x7E0, 0x1F, 0, false},
    {PixelFormat::A1R5G5B5, 16, 0x7C00, 0x3E0, 0x1F, 0x8000, false},
    {PixelFormat::X1R5G5B5, 16, 0x7C00, 0x3E0, 0x1F, 0, false},
    {PixelFormat::A4R4G4B4, 16, 0xF00, 0xF0, 0xF, 0xF000, false},
    {PixelFormat::X4R4G4B4, 16, 0xF00, 0xF0, 0xF, 0, false},
    {PixelFormat::A8L8, 16, 0xFF, 0, 0, 0xFF00, true},
    {PixelFormat::L8, 8, 0xFF, 0, 0, 0, true},
    {PixelFormat::A8, 8, 0, 0, 0, 0xFF, false},
}};

// The result points into the static table, so nobody frees it; null means no row fits, and ReadDds
// reports that as an error.
const UncompressedLayout* FindLayout(const DdsPixelFormat& pf) {
    bool hasAlpha = (pf.flags & (kPfAlphaPixels | kPfAlpha)) != 0;
    bool luminance = (pf.flags & kPfLuminance) != 0;
    // The alpha mask counts only when a flag announces alpha. A 32-bit ARGB file with mask
    // 0xFF000000 but neither alpha flag is matched as X8R8G8B8, and its pixels come out opaque.
    uint32_t a = hasAlpha ? pf.a : 0;
    // Writers disagree on which flag marks an alpha-only image; its masks tell it apart anyway.
    bool alphaOnly = hasAlpha && pf.r == 0 && pf.g == 0 && pf.b == 0;
    if (!(pf.flags & kPfRgb) && !luminance && !alphaOnly) return nullptr;
    for (const UncompressedLayout& l : kLayouts) {
        // An alpha-only image is excused from the luminance comparison, so A8 is found even when
        // the file sets the luminance flag.
        if (l.bitCount == pf.bitCount && l.r == pf.r && l.g == pf.g && l.b == pf.b && l.a == a &&
            (l.luminance == luminance || alphaOnly))
            return &l;
    }
    return nullptr;
}

// The four colours of a DXT colour block; the fourth is transparent black in the three-colour mode.
void BlockColours(uint16_t c0, uint16_t c1, bool allowThreeColour, uint32_t out[4]) {
    auto expand = [](uint16_t c, uint32_t& r, uint32_t& g, uint32_t& b) {
        r = WidenBits((c >> 11) & 0x1F, 5);
        g = WidenBits((c >> 5) & 0x3F, 6);
        b = WidenBits(c & 0x1F, 5);
    };
    uint32_t r0, g0, b0, r1, g1, b1;
    expand(c0, r0, g0, b0);
    expand(c1, r1, g1, b1);
    auto argb = [](uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
        return (a << 24) | (r << 16) | (g << 8) | b;
    };
    out[0] = argb(255, r0, g0, b0);
    out[1] = argb(255, r1, g1, b1);
    // The two stored colours, compared as raw 16-bit numbers, select the mode. With c0 = 0xF800
    // and c1 = 0x001F the blends are (170, 0, 85) and (85, 0, 170); swapped, or with equal
    // colours, the block has one half-way blend, here (127, 0, 127), and a transparent entry. Only
    // DXT1 allows that second mode.
    if (c0 > c1 || !allowThreeColour) {
        out[2] = argb(255, (2 * r0 + r1) / 3, (2 * g0 + g1) / 3, (2 * b0 + b1) / 3);
        out[3] = argb(255, (r0 + 2 * r1) / 3, (g0 + 2 * g1) / 3, (b0 + 2 * b1) / 3);
    } else {
        out[2] = argb(255, (r0 + r1) / 2, (g0 + g1) / 2, (b0 + b1) / 2);
        out[3] = 0;  // the transparent texel the alpha test discards
    }
}

// Building the value from single bytes makes it independent of the host's byte order and of
// alignment.
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Decodes 4×4 blocks of 8 (DXT1) or 16 bytes (explicit or interpolated alpha, then colour).
// DXT2 and DXT4 share the blocks of DXT3 and DXT5; their premultiplied colours are kept as stored.
void DecodeBlocks(PixelFormat format, std::span<const uint8_t> data, int width, int height,
                  std::vector<uint32_t>& pixels) {
    const bool dxt1 = format == PixelFormat::DXT1;
    const bool explicitAlpha = format == PixelFormat::DXT2 || format == PixelFormat::DXT3;
    const size_t blockBytes = dxt1 ? 8 : 16;
    // Partial blocks at the edges are stored whole, so the counts round up: a width of 5 takes 2
    // blocks. ReadDds must round the same way when it sizes the data.
    const int blocksWide = (width + 3) / 4;
    const int blocksHigh = (height + 3) / 4;
    const uint8_t* block = data.data();
    for (int by = 0; by < blocksHigh; ++by) {
        for (int bx = 0; bx < blocksWide; ++bx, block += blockBytes) {
            uint8_t alpha[16];
            const uint8_t* colour = block;
            if (dxt1) {
                std::fill(std::begin(alpha), std::end(alpha), 255);
            } else if (explicitAlpha) {
                for (int i = 0; i < 16; ++i) {
                    // Each byte holds two texels, low nibble first: texel 3 is the high nibble of
                    // byte 1.
                    uint32_t nibble = (block[i / 2] >> ((i & 1) * 4)) & 0xF;
                    // Multiplying by 17 repeats the nibble, so 0 stays 0, 8 becomes 136 and 15
                    // becomes 255.
                    alpha[i] = static_cast<uint8_t>(nibble * 17);
                }
                colour = block + 8;
            } else {
                uint32_t a[8];
                a[0] = block[0];
                a[1] = block[1];
                // The order of the end points selects the mode here too. With 140 and 0 there are
                // six steps between them, from a[2] = 120 down to a[7] = 20; otherwise there are
                // four steps, and the last two entries are fixed at 0 and 255.
                if (a[0] > a[1]) {
                    for (int i = 2; i < 8; ++i) a[i] = ((8 - i) * a[0] + (i - 1) * a[1]) / 7;
                } else {
                    for (int i = 2; i < 6; ++i) a[i] = ((6 - i) * a[0] + (i - 1) * a[1]) / 5;
                    a[6] = 0;
                    a[7] = 255;
                }
                uint64_t bits = 0;
                // The sixteen 3-bit indices cross byte borders (texel 2 uses bits 6 to 8), so the
                // six bytes are joined into one number first.
                for (int i = 0; i < 6; ++i) bits |= static_cast<uint64_t>(block[2 + i]) << (8 * i);
                for (int i = 0; i < 16; ++i) alpha[i] = static_cast<uint8_t>(a[(bits >> (3 * i)) & 7]);
                colour = block + 8;
            }
            uint32_t colours[4];
            BlockColours(Le16(colour), Le16(colour + 2), dxt1, colours);
            for (int py = 0; py < 4; ++py) {
                int y = by * 4 + py;
                // Texels of an edge block that lie outside the image are dropped; writing them
                // would run into the next row or past the end of the vector.
                if (y >= height) break;
                uint8_t row = colour[4 + py];
                for (int px = 0; px < 4; ++px) {
                    int x = bx * 4 + px;
                    if (x >= width) break;
                    uint32_t c = colours[(row >> (2 * px)) & 3];
                    // Only DXT1's transparent entry is zero as a whole word, since opaque black is
                    // 0xFF000000. It must skip this step, or it would get alpha 255.
                    if (!dxt1 || c != 0) {
                        c = (c & 0x00FFFFFF) | (static_cast<uint32_t>(alpha[py * 4 + px]) << 24);
                    }
                    pixels[static_cast<size_t>(y) * width + x] = c;
                }
            }
        }
    }
}

void DecodeUncompressed(const UncompressedLayout& layout, std::span<const uint8_t> data, int width,
                        int height, std::vector<uint32_t>& pixels) {
    const MaskLayout masks = MakeMaskLayout(layout.r, layout.g, layout.b, layout.a, layout.luminance);
    const size_t bytesPerPixel = layout.bitCount / 8;
    const size_t pitch = bytesPerPixel * width;
    // Most of the game's pictures are stored as plain 32-bit ARGB (or XRGB): their rows are
    // already the pixels we keep, so they are copied whole instead of channel by channel.
    const bool argb = layout.bitCount == 32 && !layout.luminance && layout.r == 0x00FF0000u &&
                      layout.g == 0x0000FF00u && layout.b == 0x000000FFu &&
                      (layout.a == 0xFF000000u || layout.a == 0) && std::endian::native == std::endian::little;
    if (argb) {
        // Without an alpha mask the top byte may hold anything, so it is forced to 255: 0x00123456
        // becomes 0xFF123456.
        const uint32_t opaque = layout.a == 0 ? 0xFF000000u : 0;
        for (int y = 0; y < height; ++y) {
            uint32_t* row = pixels.data() + static_cast<size_t>(y) * width;
            std::memcpy(row, data.data() + pitch * y, pitch);
            if (opaque)
                for (int x = 0; x < width; ++x) row[x] |= opaque;
        }
        return;
    }
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = data.data() + pitch * y;
        for (int x = 0; x < width; ++x, p += bytesPerPixel) {
            uint32_t v = 0;
            // Pixels are stored low byte first: the bytes 0x33, 0x22, 0x11 of an R8G8B8 pixel give
            // 0x112233, which puts red under the mask 0xFF0000.
            for (size_t i = 0; i < bytesPerPixel; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
            pixels[static_cast<size_t>(y) * width + x] = masks.ToArgb(v);
        }
    }
}

}  // namespace

bool ReadDds(std::span<const uint8_t> bytes, ImageInfo& info, std::vector<uint32_t>* pixels,
             std::string& error) {
    ByteReader in(bytes);
    uint32_t magic, size, flags, height, width, pitch, depth, mipCount, pfSize;
    DdsPixelFormat pf;
    uint32_t caps, caps2;
    if (!in.U32(magic) || magic != FourCc('D', 'D', 'S', ' ')) return Fail(error, "not a DDS file");
    // These reads follow the file's field order and cannot be rearranged. Some values, such as
    // pitch and mipCount, are read only to step over them.
    if (!in.U32(size) || !in.U32(flags) || !in.U32(height) || !in.U32(width) || !in.U32(pitch) ||
        !in.U32(depth) || !in.U32(mipCount) || !in.Skip(11 * 4) || !in.U32(pfSize) ||
        !in.U32(pf.flags) || !in.U32(pf.fourCc) || !in.U32(pf.bitCount) || !in.U32(pf.r) ||
        !in.U32(pf.g) || !in.U32(pf.b) || !in.U32(pf.a) || !in.U32(caps) || !in.U32(caps2) ||
        !in.Skip(3 * 4))
        return Fail(error, "truncated DDS header");
    if (size != kHeaderSize || pfSize != kPixelFormatSize) return Fail(error, "damaged DDS header");
    if (caps2 & kCaps2Cubemap) return Fail(error, "DDS cube maps are not supported");
    // The depth field counts only when its flag is set, and a flagged depth of 1 still passes as a
    // flat image.
    if ((caps2 & kCaps2Volume) || ((flags & kFlagDepth) && depth > 1))
        return Fail(error, "DDS volume textures are not supported");
    // This has to precede the size arithmetic below: width + 3 is 32-bit and would wrap for huge
    // values, and the later casts to int rely on the limit.
    if (!ImageSizeAllowed(width, height)) return Fail(error, "DDS image size out of range");

    PixelFormat format = PixelFormat::Unknown;
    const UncompressedLayout* layout = nullptr;
    size_t dataBytes = 0;
    // A four-character code wins over the masks. It leaves layout null, which later selects
    // DecodeBlocks.
    if (pf.flags & kPfFourCc) {
        switch (pf.fourCc) {
            case FourCc('D', 'X', 'T', '1'): format = PixelFormat::DXT1; break;
            case FourCc('D', 'X', 'T', '2'): format = PixelFormat::DXT2; break;
            case FourCc('D', 'X', 'T', '3'): format = PixelFormat::DXT3; break;
            case FourCc('D', 'X', 'T', '4'): format = PixelFormat::DXT4; break;
            case FourCc('D', 'X', 'T', '5'): format = PixelFormat::DXT5; break;
            default: return Fail(error, "unsupported DDS compression");
        }
        // A 5×5 DXT1 image has 2 × 2 blocks of 8 bytes, 32 bytes in all.
        size_t blocks = static_cast<size_t>((width + 3) / 4) * ((height + 3) / 4);
        dataBytes = blocks * (format == PixelFormat::DXT1 ? 8 : 16);
    } else {
        layout = FindLayout(pf);
        if (!layout) return Fail(error, "unsupported DDS pixel layout");
        format = layout->format;
        // Rows are packed; the pitch field is often wrong in files and is not trusted.
        dataBytes = static_cast<size_t>(layout->bitCount / 8) * width * height;
    }
    std::span<const uint8_t> data;
    // This check also runs for a probe, so a file with its level 0 cut short fails even when no
    // pixels are wanted, and info is still untouched then.
    if (!in.Bytes(dataBytes, data)) return Fail(error, "truncated DDS image data");

    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    info.format = format;
    info.fileType = ImageFileType::Dds;
    if (!pixels) return true;
    pixels->assign(static_cast<size_t>(width) * height, 0);
    if (layout)
        DecodeUncompressed(*layout, data, info.width, info.height, *pixels);
    else
        DecodeBlocks(format, data, info.width, info.height, *pixels);
    return true;
}

}  // namespace platform
