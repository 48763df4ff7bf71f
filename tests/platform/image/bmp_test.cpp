// BMP images: 24 and 32 bits, palettes, bit fields, both row orders, and damaged files.
#include <gtest/gtest.h>

#include "platform/image/image.h"
#include "platform/image/image_codecs.h"
#include "writers.h"

namespace {

using namespace imagetest;
using platform::PixelFormat;

// Builds small BMP files in memory with MakeBmp and reads them back through ReadBmp, called
// directly rather than through the type detection of DecodeImage. This helper turns a failed read
// into an empty optional and drops the error text, so tests can assert on success alone. Rows are
// handed to MakeBmp in file order, while decoded pixels are expected top row first as ARGB. The
// later tests change one header property at a time, or shorten the file, and expect a refusal.
std::optional<platform::Image> DecodeBmp(const Bytes& file) {
    platform::Image image;
    std::string error;
    if (!platform::ReadBmp(file, image.info, &image.pixels, error)) return std::nullopt;
    return image;
}

// Pixels are stored blue, green, red, so 33 22 11 becomes 0xFF112233. That row is second in the
// file yet first in the result, because a positive height means bottom-up order.
TEST(BmpImage, TwentyFourBitsBottomUpWithRowPadding) {
    BmpSpec spec;
    spec.width = 3;  // 9 bytes a row, padded to 12
    spec.height = 2;
    // File order: the bottom row first.
    auto image = DecodeBmp(MakeBmp(spec, {{0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0}, {0x33, 0x22, 0x11, 1, 1, 1, 2, 2, 2}}));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->info.format, PixelFormat::R8G8B8);
    EXPECT_EQ(image->info.fileType, platform::ImageFileType::Bmp);
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{0xFF112233, 0xFF010101, 0xFF020202, 0xFFFF0000,
                                                   0xFF00FF00, 0xFF0000FF}));
}

// The negative height marks top-down rows, so the order stays as stored. The fourth bytes, 0x00
// and 0x80, both have to come out as alpha 0xFF.
TEST(BmpImage, ThirtyTwoBitsTopDownIgnoresThePaddingByte) {
    BmpSpec spec;
    spec.bits = 32;
    spec.height = -2;
    auto image = DecodeBmp(MakeBmp(spec, {{0x33, 0x22, 0x11, 0x00}, {1, 2, 3, 0x80}}));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->info.format, PixelFormat::X8R8G8B8);
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{0xFF112233, 0xFF030201}));
}

TEST(BmpImage, PalettedAtEachDepth) {
    const std::vector<uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    struct Case {
        uint16_t bits;
        Bytes row;  // pixels 0, 1, 2, 3 from the palette (1 bit: 0, 1, 1, 0)
        // Packed indices are read from the high bits down: 0x01 0x23 gives 0, 1, 2, 3 at 4 bits,
        // and 0x60 is 0110 0000, giving 0, 1, 1, 0 at 1 bit. Palette entries carry no alpha and
        // become opaque.
        std::vector<uint32_t> expected;
    } cases[] = {
        {8, {0, 1, 2, 3}, {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF}},
        {4, {0x01, 0x23}, {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF}},
        {1, {0x60}, {0xFF000000, 0xFFFF0000, 0xFFFF0000, 0xFF000000}},
    };
    for (const Case& c : cases) {
        BmpSpec spec;
        spec.bits = c.bits;
        spec.width = 4;
        // One bit can address only two entries, and a larger colour count is refused, as the "too
        // many colours" case below shows.
        spec.palette = c.bits == 1 ? std::vector<uint32_t>{palette[0], palette[1]} : palette;
        spec.coloursUsed = static_cast<uint32_t>(spec.palette.size());
        auto image = DecodeBmp(MakeBmp(spec, {c.row}));
        ASSERT_TRUE(image) << c.bits;
        EXPECT_EQ(image->info.format, PixelFormat::X8R8G8B8);
        EXPECT_EQ(image->pixels, c.expected) << c.bits;
    }
}

// Eight bits can hold the index 2, but the palette has only entries 0 and 1. The two files differ
// in the pixel alone, so the refusal has to come from checking the index itself.
TEST(BmpImage, IndexPastAShortPaletteIsRefused) {
    BmpSpec spec;
    spec.bits = 8;
    spec.palette = {0x123456, 0x654321};
    spec.coloursUsed = 2;
    EXPECT_TRUE(DecodeBmp(MakeBmp(spec, {{1}})));
    EXPECT_FALSE(DecodeBmp(MakeBmp(spec, {{2}})));
}

TEST(BmpImage, BitFields) {
    BmpSpec rgb565;
    rgb565.bits = 16;
    rgb565.width = 2;
    rgb565.compression = 3;
    rgb565.masks = {0xF800, 0x7E0, 0x1F};
    // The words are little-endian: 0x8000 has red 16 of 31, which widens to 0x84, and 0x041F has
    // green 32 of 63, which widens to 0x82, with blue full.
    auto a = DecodeBmp(MakeBmp(rgb565, {{0x00, 0x80, 0x1F, 0x04}}));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->info.format, PixelFormat::R5G6B5);
    EXPECT_EQ(a->pixels, (std::vector<uint32_t>{0xFF840000, 0xFF0082FF}));

    BmpSpec bgr;
    bgr.bits = 32;
    bgr.compression = 3;
    bgr.masks = {0xFF, 0xFF00, 0xFF0000};
    // The bytes form 0x44332211. Red is taken from the lowest byte, and 0x44 lies outside the
    // masks, so the pixel is opaque.
    auto b = DecodeBmp(MakeBmp(bgr, {{0x11, 0x22, 0x33, 0x44}}));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->info.format, PixelFormat::X8B8G8R8);
    EXPECT_EQ(b->At(0, 0), 0xFF112233u);

    BmpSpec withAlpha;
    withAlpha.bits = 32;
    withAlpha.compression = 6;  // bit fields with an alpha mask
    withAlpha.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    // Here the fourth mask covers the top byte, so 0x40 is kept as alpha instead of being replaced
    // by 0xFF.
    auto c = DecodeBmp(MakeBmp(withAlpha, {{0x33, 0x22, 0x11, 0x40}}));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->info.format, PixelFormat::A8R8G8B8);
    EXPECT_EQ(c->At(0, 0), 0x40112233u);
}

TEST(BmpImage, UnsupportedOrImpossibleHeadersAreRefused) {
    struct Case {
        const char* name;
        BmpSpec spec;
    };
    std::vector<Case> cases;
    // Each case starts from a fresh default spec, so it differs from a plain file only by what its
    // lambda changes.
    auto with = [&](const char* name, auto change) {
        BmpSpec s;
        change(s);
        cases.push_back({name, s});
    };
    with("run-length 8", [](BmpSpec& s) { s.bits = 8; s.compression = 1; s.palette = {0}; });
    with("2 bits", [](BmpSpec& s) { s.bits = 2; });
    with("bit fields at 24 bits", [](BmpSpec& s) { s.compression = 3; s.masks = {0xFF0000, 0xFF00, 0xFF}; });
    // 0xF0F0 has two separate runs of ones, so shifting and scaling cannot turn it into one
    // channel value.
    with("mask with holes", [](BmpSpec& s) { s.bits = 32; s.compression = 3; s.masks = {0xF0F0, 0, 0}; });
    with("too many colours", [](BmpSpec& s) { s.bits = 1; s.coloursUsed = 3; s.palette = {0, 0, 0}; });
    with("zero width", [](BmpSpec& s) { s.width = 0; });
    with("negative width", [](BmpSpec& s) { s.width = -4; });
    // The sign only gives the row order, so the limit has to apply to the magnitude, 9000.
    with("too tall", [](BmpSpec& s) { s.height = -9000; });
    // INT32_MIN has no positive counterpart in 32 bits, so negating it to get the row count would
    // overflow.
    with("lowest height", [](BmpSpec& s) { s.height = INT32_MIN; });
    for (const Case& c : cases) {
        platform::ImageInfo info;
        std::string error;
        // With a null pixel pointer no pixels are requested, so these refusals do not wait for a
        // caller who wants them.
        EXPECT_FALSE(platform::ReadBmp(MakeBmp(c.spec, {Bytes(64, 0)}), info, nullptr, error)) << c.name;
    }
}

TEST(BmpImage, EveryTruncationIsRefused) {
    BmpSpec rgb;
    rgb.width = 3;
    rgb.height = 2;
    BmpSpec paletted;
    paletted.bits = 8;
    paletted.width = 2;
    paletted.palette = {0x010203, 0x040506};
    paletted.coloursUsed = 2;
    struct Case {
        Bytes file;
        size_t lastRowPadding;  // may be missing; anything shorter is refused
    } cases[] = {{MakeBmp(rgb, {Bytes(9, 1), Bytes(9, 2)}), 3}, {MakeBmp(paletted, {{0, 1}}), 2}};
    // A 9-byte row is padded to 12 and a 2-byte row to 4, which leaves 3 and 2 bytes at the end
    // that hold no pixels.
    for (const Case& c : cases) {
        ASSERT_TRUE(DecodeBmp(c.file));
        const size_t needed = c.file.size() - c.lastRowPadding;
        EXPECT_TRUE(DecodeBmp(Bytes(c.file.begin(), c.file.begin() + needed)));
        // Starts from the empty file and cuts through header, palette and rows, up to one byte
        // short of the last pixel.
        for (size_t n = 0; n < needed; ++n)
            EXPECT_FALSE(DecodeBmp(Bytes(c.file.begin(), c.file.begin() + n))) << n;
    }
}

}  // namespace
