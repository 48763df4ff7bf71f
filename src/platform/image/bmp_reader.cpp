// BMP images: 24 and 32 bits, 1-, 4- and 8-bit palettes, 16 and 32 bits by bit fields; either row order.
#include <algorithm>
#include <cstdlib>

#include "platform/image/byte_reader.h"
#include "platform/image/channel_mask.h"
#include "platform/image/image_codecs.h"
#include "platform/image/read_failure.h"

namespace platform {

using image_detail::ByteReader;
using image_detail::Fail;
using image_detail::ChannelMask;
using image_detail::MakeMaskLayout;
using image_detail::MaskLayout;

namespace {

// Decodes a BMP held in memory in stages: file header, one of two info header families, pixel
// layout, palette, then rows. Each stage relies on values the earlier ones checked, so the order
// matters. Palette images look colours up in a table, while the rest go through channel masks that
// widen each channel to eight bits. Failures leave through one error string.
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;

// Names a layout only when depth and all masks match exactly. Known colour masks with an unusual
// alpha mask give Unknown, which the caller treats as "decode by masks anyway", not as an error.
PixelFormat FormatOfMasks(int bits, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (bits == 32 && r == 0xFF0000 && g == 0xFF00 && b == 0xFF)
        return a == 0xFF000000 ? PixelFormat::A8R8G8B8 : a == 0 ? PixelFormat::X8R8G8B8 : PixelFormat::Unknown;
    if (bits == 32 && r == 0xFF && g == 0xFF00 && b == 0xFF0000)
        return a == 0xFF000000 ? PixelFormat::A8B8G8R8 : a == 0 ? PixelFormat::X8B8G8R8 : PixelFormat::Unknown;
    if (bits == 16 && r == 0xF800 && g == 0x7E0 && b == 0x1F && a == 0) return PixelFormat::R5G6B5;
    if (bits == 16 && r == 0x7C00 && g == 0x3E0 && b == 0x1F)
        return a == 0x8000 ? PixelFormat::A1R5G5B5 : a == 0 ? PixelFormat::X1R5G5B5 : PixelFormat::Unknown;
    if (bits == 16 && r == 0xF00 && g == 0xF0 && b == 0xF)
        return a == 0xF000 ? PixelFormat::A4R4G4B4 : a == 0 ? PixelFormat::X4R4G4B4 : PixelFormat::Unknown;
    return PixelFormat::Unknown;
}

}  // namespace

// With null `pixels` this stops after the header, palette and data size checks and fills only
// `info`. With a vector it also decodes, and a bad palette index can still fail the call after
// `info` has been written.
bool ReadBmp(std::span<const uint8_t> bytes, ImageInfo& info, std::vector<uint32_t>* pixels,
             std::string& error) {
    ByteReader in(bytes);
    uint16_t magic;
    uint32_t fileSize, reserved, dataOffset, headerSize;
    // The reader is little-endian, so the first letter is the low byte.
    if (!in.U16(magic) || magic != ('B' | ('M' << 8))) return Fail(error, "not a BMP file");
    if (!in.U32(fileSize) || !in.U32(reserved) || !in.U32(dataOffset) || !in.U32(headerSize))
        return Fail(error, "truncated BMP header");

    int64_t width = 0, height = 0;
    uint16_t planes = 0, bits = 0;
    uint32_t compression = kBiRgb, coloursUsed = 0;
    uint32_t rMask = 0, gMask = 0, bMask = 0, aMask = 0;
    const size_t headerStart = 14;  // the header's size counts its own size field
    // The short header has unsigned 16-bit sizes, so its images cannot be top-down, and it keeps
    // the defaults of no compression and a full palette.
    if (headerSize == kCoreHeaderSize) {
        uint16_t w, h;
        if (!in.U16(w) || !in.U16(h) || !in.U16(planes) || !in.U16(bits))
            return Fail(error, "truncated BMP header");
        width = w;
        height = h;
    } else if (headerSize >= kInfoHeaderSize && headerSize <= 1024) {
        int32_t w, h;
        uint32_t imageSize, xDensity, yDensity, important;
        if (!in.I32(w) || !in.I32(h) || !in.U16(planes) || !in.U16(bits) || !in.U32(compression) ||
            !in.U32(imageSize) || !in.U32(xDensity) || !in.U32(yDensity) || !in.U32(coloursUsed) ||
            !in.U32(important))
            return Fail(error, "truncated BMP header");
        width = w;
        height = h;
        // Newer headers carry the masks inside; the 40-byte one keeps them right after it.
        if (headerSize >= 52 || compression == kBiBitfields || compression == kBiAlphaBitfields) {
            if (!in.U32(rMask) || !in.U32(gMask) || !in.U32(bMask)) return Fail(error, "truncated BMP header");
            // Without an alpha field the mask stays 0, and such images decode as opaque.
            if ((headerSize >= 56 || compression == kBiAlphaBitfields) && !in.U32(aMask))
                return Fail(error, "truncated BMP header");
        }
    } else {
        return Fail(error, "unsupported BMP header");
    }
    // A negative height marks rows stored from the top.
    const bool topDown = height < 0;
    // The height is held in 64 bits, so even -2147483648 can be negated without overflow.
    height = std::llabs(height);
    if (planes != 1) return Fail(error, "damaged BMP header");
    if (!ImageSizeAllowed(width, height)) return Fail(error, "BMP image size out of range");

    const bool paletted = bits == 1 || bits == 4 || bits == 8;
    PixelFormat format = PixelFormat::Unknown;
    MaskLayout masks;
    // Depths not listed here leave the format Unknown and are refused after the branches.
    if (compression == kBiRgb) {
        if (paletted) format = PixelFormat::X8R8G8B8;
        if (bits == 16) format = PixelFormat::X1R5G5B5;
        if (bits == 24) format = PixelFormat::R8G8B8;
        // The fourth byte of a plain 32-bit BMP is padding, not alpha.
        if (bits == 32) format = PixelFormat::X8R8G8B8;
        // Uncompressed 16-bit pixels are 5-5-5 with the top bit ignored. Any masks a longer header
        // carried are not used in this branch.
        if (bits == 16) masks = MakeMaskLayout(0x7C00, 0x3E0, 0x1F, 0);
        if (bits == 24 || bits == 32) masks = MakeMaskLayout(0xFF0000, 0xFF00, 0xFF, 0);
    } else if ((compression == kBiBitfields || compression == kBiAlphaBitfields) &&
               (bits == 16 || bits == 32)) {
        for (uint32_t m : {rMask, gMask, bMask, aMask}) {
            // A mask above 0xFFFF would select bits a two-byte pixel does not have. A zero mask
            // passes and means the channel is absent.
            if (!ChannelMask::Contiguous(m) || (bits == 16 && m > 0xFFFF))
                return Fail(error, "damaged BMP bit fields");
        }
        format = FormatOfMasks(bits, rMask, gMask, bMask, aMask);
        // Unlisted layouts are still readable, because the masks do the decoding. The reported
        // format then says only whether there is alpha.
        if (format == PixelFormat::Unknown)
            format = aMask ? PixelFormat::A8R8G8B8 : PixelFormat::X8R8G8B8;
        masks = MakeMaskLayout(rMask, gMask, bMask, aMask);
    } else {
        return Fail(error, "unsupported BMP compression or depth");
    }
    if (format == PixelFormat::Unknown) return Fail(error, "unsupported BMP depth");

    std::vector<uint32_t> palette;
    if (paletted) {
        const uint32_t maxColours = 1u << bits;
        // Zero stands for a full table, 256 entries at 8 bits. A smaller count is accepted, so
        // pixel indices have to be checked against the real size later.
        const uint32_t count = coloursUsed == 0 ? maxColours : coloursUsed;
        if (count > maxColours) return Fail(error, "damaged BMP palette");
        const size_t entryBytes = headerSize == kCoreHeaderSize ? 3 : 4;
        // Palettes are accepted only without bit fields, so the table directly follows the header.
        if (!in.Seek(headerStart + headerSize)) return Fail(error, "truncated BMP palette");
        std::span<const uint8_t> entries;
        if (!in.Bytes(entryBytes * count, entries)) return Fail(error, "truncated BMP palette");
        palette.resize(count);
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t* e = entries.data() + i * entryBytes;
            // Entries are stored blue, green, red; a fourth byte, if there is one, is ignored and
            // the colour is made opaque.
            palette[i] = 0xFF000000u | (static_cast<uint32_t>(e[2]) << 16) | (e[1] << 8) | e[0];
        }
    }

    // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, so (72 + 31) / 32 * 4 = 12
    // bytes, of which 9 hold pixels. Two such rows need 12 + 9 = 21 bytes.
    const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
    // The last row needs only its pixels, not its padding.
    const size_t lastRow = (static_cast<size_t>(width) * bits + 7) / 8;
    const size_t dataSize = stride * (height - 1) + lastRow;
    // The offset is compared first so that the subtraction cannot wrap. This check is what lets
    // the row loop read through raw pointers.
    if (dataOffset > bytes.size() || bytes.size() - dataOffset < dataSize)
        return Fail(error, "truncated BMP image data");

    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    info.format = format;
    info.fileType = ImageFileType::Bmp;
    if (!pixels) return true;

    pixels->assign(static_cast<size_t>(width) * height, 0);
    const uint8_t* data = bytes.data() + dataOffset;
    const size_t bytesPerPixel = bits / 8;
    for (int64_t row = 0; row < height; ++row) {
        const uint8_t* src = data + stride * row;
        // Stored bottom-up, row 0 of a 3-row image goes to y = 2.
        const int64_t y = topDown ? row : height - 1 - row;
        uint32_t* dst = pixels->data() + static_cast<size_t>(y) * width;
        for (int64_t x = 0; x < width; ++x) {
            if (paletted) {
                const size_t bit = static_cast<size_t>(x) * bits;
                // The leftmost pixel is in the highest bits. At 4 bits, x = 0 shifts by 4 and x =
                // 1 by 0; at 1 bit, x = 10 reads byte 1 shifted by 5.
                const uint32_t index = (src[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                if (index >= palette.size()) {
                    // Rows already decoded are dropped, so the caller does not receive half an
                    // image.
                    pixels->clear();
                    return Fail(error, "BMP colour index outside its palette");
                }
                dst[x] = palette[index];
            } else {
                const uint8_t* p = src + x * bytesPerPixel;
                uint32_t v = 0;
                // Bytes 10 20 30 (hex) become 0x302010, so the masks see blue lowest and red
                // highest.
                for (size_t i = 0; i < bytesPerPixel; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
                dst[x] = masks.ToArgb(v);
            }
        }
    }
    return true;
}

}  // namespace platform
