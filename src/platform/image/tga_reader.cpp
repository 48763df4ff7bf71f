// TGA images: colour-mapped, true-colour and grey, raw or run-length encoded, either origin.
#include <algorithm>

#include "platform/image/byte_reader.h"
#include "platform/image/channel_mask.h"
#include "platform/image/image_codecs.h"
#include "platform/image/read_failure.h"

namespace platform {

using image_detail::ByteReader;
using image_detail::Fail;
using image_detail::WidenBits;

namespace {

enum TgaType : uint8_t {
    kColourMapped = 1,
    kTrueColour = 2,
    kGrey = 3,
    kRleColourMapped = 9,
    kRleTrueColour = 10,
    kRleGrey = 11,
};

constexpr uint8_t kRightToLeft = 0x10;
constexpr uint8_t kTopToBottom = 0x20;

struct TgaHeader {
    uint8_t idLength = 0, mapType = 0, type = 0;
    uint16_t mapFirst = 0, mapLength = 0;
    uint8_t mapEntryBits = 0;
    uint16_t width = 0, height = 0;
    uint8_t pixelBits = 0, descriptor = 0;
};

// The layout of one stored colour (a pixel or a palette entry) of `bits` bits.
PixelFormat ColourFormat(int bits, int alphaBits) {
    switch (bits) {
        case 15: return PixelFormat::X1R5G5B5;
        case 16: return alphaBits > 0 ? PixelFormat::A1R5G5B5 : PixelFormat::X1R5G5B5;
        case 24: return PixelFormat::R8G8B8;
        // Many writers leave the alpha-bits field at zero in 32-bit files that do carry alpha,
        // so the fourth byte is always taken as alpha.
        case 32: return PixelFormat::A8R8G8B8;
        default: return PixelFormat::Unknown;
    }
}

// Reads one colour of the given format from little-endian bytes.
uint32_t ToArgb(const uint8_t* p, PixelFormat format) {
    switch (format) {
        case PixelFormat::X1R5G5B5:
        case PixelFormat::A1R5G5B5: {
            uint32_t v = p[0] | (p[1] << 8);
            uint32_t a = format == PixelFormat::A1R5G5B5 ? ((v & 0x8000) ? 255u : 0u) : 255u;
            return (a << 24) | (WidenBits((v >> 10) & 0x1F, 5) << 16) |
                   (WidenBits((v >> 5) & 0x1F, 5) << 8) | WidenBits(v & 0x1F, 5);
        }
        case PixelFormat::R8G8B8:
            return 0xFF000000u | (static_cast<uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0];
        case PixelFormat::A8R8G8B8:
            return (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[2]) << 16) |
                   (p[1] << 8) | p[0];
        case PixelFormat::L8:
            return 0xFF000000u | (static_cast<uint32_t>(p[0]) * 0x010101u);
        case PixelFormat::A8L8:
            return (static_cast<uint32_t>(p[1]) << 24) | (static_cast<uint32_t>(p[0]) * 0x010101u);
        default:
            return 0;
    }
}

// Pixel values in file order, one per pixel: colours already as ARGB, or palette indices.
bool ReadPixelStream(ByteReader& in, bool rle, size_t count, size_t bytesPerPixel,
                     const std::vector<uint32_t>* palette, uint16_t mapFirst, PixelFormat format,
                     std::vector<uint32_t>& out, std::string& error) {
    auto convert = [&](std::span<const uint8_t> p, uint32_t& value) {
        if (!palette) {
            value = ToArgb(p.data(), format);
            return true;
        }
        uint32_t index = p[0] | (bytesPerPixel > 1 ? p[1] << 8 : 0);
        if (index < mapFirst || index - mapFirst >= palette->size()) return false;
        value = (*palette)[index - mapFirst];
        return true;
    };
    size_t done = 0;
    std::span<const uint8_t> p;
    while (done < count) {
        size_t run = 1;
        bool repeat = false;
        if (rle) {
            uint8_t packet;
            if (!in.U8(packet)) return Fail(error, "truncated TGA image data");
            run = (packet & 0x7F) + 1u;
            repeat = (packet & 0x80) != 0;
            // Packets may run over a row's end; one that runs past the image is cut off there.
            run = std::min(run, count - done);
        }
        if (repeat) {
            uint32_t value;
            if (!in.Bytes(bytesPerPixel, p)) return Fail(error, "truncated TGA image data");
            if (!convert(p, value)) return Fail(error, "TGA colour index outside its map");
            std::fill_n(out.begin() + done, run, value);
            done += run;
        } else {
            for (size_t i = 0; i < run; ++i, ++done) {
                if (!in.Bytes(bytesPerPixel, p)) return Fail(error, "truncated TGA image data");
                if (!convert(p, out[done])) return Fail(error, "TGA colour index outside its map");
            }
        }
    }
    return true;
}

}  // namespace

bool ReadTga(std::span<const uint8_t> bytes, ImageInfo& info, std::vector<uint32_t>* pixels,
             std::string& error) {
    ByteReader in(bytes);
    TgaHeader h;
    uint16_t xOrigin, yOrigin;
    if (!in.U8(h.idLength) || !in.U8(h.mapType) || !in.U8(h.type) || !in.U16(h.mapFirst) ||
        !in.U16(h.mapLength) || !in.U8(h.mapEntryBits) || !in.U16(xOrigin) || !in.U16(yOrigin) ||
        !in.U16(h.width) || !in.U16(h.height) || !in.U8(h.pixelBits) || !in.U8(h.descriptor))
        return Fail(error, "truncated TGA header");
    if (h.mapType > 1) return Fail(error, "not a TGA file");
    const bool rle = h.type >= kRleColourMapped;
    const uint8_t base = rle ? h.type - 8 : h.type;
    const int alphaBits = h.descriptor & 0x0F;

    PixelFormat pixelFormat = PixelFormat::Unknown;  // of the stored pixels (or palette entries)
    bool mapped = false;
    switch (base) {
        case kColourMapped:
            if (h.mapType != 1 || (h.pixelBits != 8 && h.pixelBits != 16))
                return Fail(error, "unsupported TGA colour map");
            pixelFormat = ColourFormat(h.mapEntryBits, alphaBits);
            if (pixelFormat == PixelFormat::Unknown || h.mapLength == 0)
                return Fail(error, "unsupported TGA colour map");
            mapped = true;
            break;
        case kTrueColour:
            pixelFormat = ColourFormat(h.pixelBits, alphaBits);
            break;
        case kGrey:
            if (h.pixelBits == 8) pixelFormat = PixelFormat::L8;
            if (h.pixelBits == 16) pixelFormat = PixelFormat::A8L8;
            break;
        default:
            return Fail(error, "not a TGA file");
    }
    if (pixelFormat == PixelFormat::Unknown) return Fail(error, "unsupported TGA pixel depth");
    if (!ImageSizeAllowed(h.width, h.height)) return Fail(error, "TGA image size out of range");

    if (!in.Skip(h.idLength)) return Fail(error, "truncated TGA header");
    // A colour map may be present in any type; it is skipped where the pixels do not use it.
    std::vector<uint32_t> palette;
    std::span<const uint8_t> mapBytes;
    const size_t entryBytes = (h.mapEntryBits + 7u) / 8u;
    if (h.mapType == 1 && !in.Bytes(entryBytes * h.mapLength, mapBytes))
        return Fail(error, "truncated TGA colour map");
    const size_t bytesPerPixel = (h.pixelBits + 7u) / 8u;
    const size_t count = static_cast<size_t>(h.width) * h.height;
    // Raw data must be all there; run-length data needs at least one packet per 128 pixels.
    if (!rle && in.Remaining() < count * bytesPerPixel) return Fail(error, "truncated TGA image data");
    if (rle && in.Remaining() < (count + 127) / 128 * (1 + bytesPerPixel))
        return Fail(error, "truncated TGA image data");

    info.width = h.width;
    info.height = h.height;
    info.format = pixelFormat;
    info.fileType = ImageFileType::Tga;
    if (!pixels) return true;

    if (mapped) {
        palette.resize(h.mapLength);
        for (size_t i = 0; i < palette.size(); ++i)
            palette[i] = ToArgb(mapBytes.data() + i * entryBytes, pixelFormat);
    }
    pixels->assign(count, 0);
    if (!ReadPixelStream(in, rle, count, bytesPerPixel, mapped ? &palette : nullptr, h.mapFirst,
                         pixelFormat, *pixels, error)) {
        pixels->clear();
        return false;
    }
    // The pixels arrived in file order; turn them to rows from the top, left to right.
    const size_t w = h.width;
    if (!(h.descriptor & kTopToBottom)) {
        for (size_t top = 0, bottom = h.height - 1u; top < bottom; ++top, --bottom)
            std::swap_ranges(pixels->begin() + top * w, pixels->begin() + (top + 1) * w,
                             pixels->begin() + bottom * w);
    }
    if (h.descriptor & kRightToLeft) {
        for (size_t row = 0; row < h.height; ++row)
            std::reverse(pixels->begin() + row * w, pixels->begin() + (row + 1) * w);
    }
    return true;
}

}  // namespace platform
