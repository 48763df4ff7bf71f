// PNG images: our encoder's round trip and the layouts libpng must expand, plus damaged files.
#include <gtest/gtest.h>
#include <png.h>

#include "platform/image/image.h"
#include "platform/image/image_codecs.h"
#include "platform/image/png_writer.h"
#include "writers.h"

namespace {

using namespace imagetest;
using platform::PixelFormat;

// Tests PNG in both directions: EncodePng must give back exactly the pixels it was handed, and
// DecodeImage must turn palette, grey, 16-bit and interlaced files into 8-bit ARGB. The encoder's
// output feeds the round trip, truncation and damage tests. Layouts it is not asked to produce
// come from MakePng and a PngSpec instead. The last test builds images past the size limits, which
// both probing and decoding must refuse.
TEST(PngImage, EncoderRoundTripKeepsEveryPixelExactly) {
    std::vector<uint32_t> argb(7 * 5);
    for (size_t i = 0; i < argb.size(); ++i) argb[i] = static_cast<uint32_t>(i * 0x01234567u + 0x89ABCDEFu);
    auto file = platform::EncodePng(argb, 7, 5);
    ASSERT_TRUE(file);
    auto image = platform::DecodeImage(*file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->info.fileType, platform::ImageFileType::Png);
    EXPECT_EQ(image->info.format, PixelFormat::A8R8G8B8);
    EXPECT_EQ(image->width(), 7);
    EXPECT_EQ(image->height(), 5);
    EXPECT_EQ(image->pixels, argb);
}

TEST(PngImage, EncoderRefusesSizesThatDoNotMatch) {
    std::vector<uint32_t> argb(6);
    // Six pixels cannot fill 4 by 2. The next two calls have a zero side, and the last is refused
    // although its empty buffer does match 0 by 0.
    EXPECT_FALSE(platform::EncodePng(argb, 4, 2));
    EXPECT_FALSE(platform::EncodePng(argb, 0, 6));
    EXPECT_FALSE(platform::EncodePng({}, 0, 0));
}

struct LayoutCase {
    const char* name;
    PngSpec spec;
    std::vector<uint32_t> expected;
    PixelFormat format;
};

// Later specs are copied from earlier ones and then changed, so an edit to palette, grey or rgb16
// carries over to the copies made after it.
std::vector<LayoutCase> Layouts() {
    std::vector<LayoutCase> cases;
    PngSpec palette;
    palette.width = 3;
    palette.colourType = PNG_COLOR_TYPE_PALETTE;
    palette.palette = {0x112233, 0xFF0000, 0x00FF00};
    palette.rows = {{0, 1, 2}};
    cases.push_back({"palette", palette, {0xFF112233, 0xFFFF0000, 0xFF00FF00}, PixelFormat::R8G8B8});
    PngSpec paletteAlpha = palette;
    paletteAlpha.paletteAlpha = {0x00, 0x80};  // the third entry stays opaque
    cases.push_back({"palette with alpha", paletteAlpha, {0x00112233, 0x80FF0000, 0xFF00FF00},
                     PixelFormat::A8R8G8B8});
    // Copied from the opaque palette. Pixels are packed from the high bits: 0x24 is 00 10 01 00,
    // and the last pair is unused at width 3.
    PngSpec paletteLowBits = palette;
    paletteLowBits.bitDepth = 2;
    paletteLowBits.rows = {{0x24}};  // 0, 2, 1
    cases.push_back({"2-bit palette", paletteLowBits, {0xFF112233, 0xFF00FF00, 0xFFFF0000},
                     PixelFormat::R8G8B8});
    PngSpec grey;
    grey.width = 2;
    grey.colourType = PNG_COLOR_TYPE_GRAY;
    grey.rows = {{0x7F, 0x00}};
    cases.push_back({"grey", grey, {0xFF7F7F7F, 0xFF000000}, PixelFormat::L8});
    // One grey level is named as transparent. Pixels of that level get alpha 0 but keep their
    // grey, and the reported format gains an alpha channel.
    PngSpec greyKey = grey;
    greyKey.greyKey = 0x7F;
    cases.push_back({"grey with a transparent level", greyKey, {0x007F7F7F, 0xFF000000}, PixelFormat::A8L8});
    // 0xA0 starts with the bits 1010. A set bit must be stretched to 0xFF, not left as 1.
    PngSpec grey1 = grey;
    grey1.width = 4;
    grey1.bitDepth = 1;
    grey1.rows = {{0xA0}};
    cases.push_back({"1-bit grey", grey1, {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000}, PixelFormat::L8});
    PngSpec greyAlpha;
    greyAlpha.colourType = PNG_COLOR_TYPE_GRAY_ALPHA;
    greyAlpha.rows = {{0x7F, 0x40}};
    cases.push_back({"grey and alpha", greyAlpha, {0x407F7F7F}, PixelFormat::A8L8});
    // Samples are big-endian and only the high byte is kept. 0x11FF must become 0x11, whereas
    // rounding to the nearest 8-bit level would give 0x12.
    PngSpec rgb16;
    rgb16.colourType = PNG_COLOR_TYPE_RGB;
    rgb16.bitDepth = 16;
    rgb16.rows = {{0x11, 0xFF, 0x22, 0x00, 0x33, 0x80}};
    cases.push_back({"16-bit colour", rgb16, {0xFF112233}, PixelFormat::R8G8B8});
    PngSpec rgba16 = rgb16;
    rgba16.colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    rgba16.rows = {{0x11, 0, 0x22, 0, 0x33, 0, 0x44, 0}};
    cases.push_back({"16-bit colour and alpha", rgba16, {0x44112233}, PixelFormat::A8R8G8B8});
    // Interlacing works on 8 by 8 tiles, so a side of 9 leaves partial tiles at the right and
    // bottom. Each pixel holds its own position, 0 to 80, so a misplaced one shows up.
    PngSpec interlaced;
    interlaced.width = 9;
    interlaced.height = 9;
    interlaced.colourType = PNG_COLOR_TYPE_GRAY;
    interlaced.interlaced = true;
    std::vector<uint32_t> expected;
    for (int y = 0; y < 9; ++y) {
        Bytes row;
        for (int x = 0; x < 9; ++x) {
            row.push_back(static_cast<uint8_t>(y * 9 + x));
            expected.push_back(0xFF000000u | (y * 9 + x) * 0x010101u);
        }
        interlaced.rows.push_back(row);
    }
    cases.push_back({"interlaced", interlaced, expected, PixelFormat::L8});
    return cases;
}

TEST(PngImage, LayoutsAreExpandedToArgb) {
    for (const LayoutCase& c : Layouts()) {
        SCOPED_TRACE(c.name);
        Bytes file = MakePng(c.spec);
        // An empty result means the test's own writer failed, which must not be taken for a
        // decoder fault.
        ASSERT_FALSE(file.empty());
        auto info = platform::ProbeImage(file);
        ASSERT_TRUE(info);
        // Probing must already report the format the expanded pixels will have, not the stored
        // one: a palette file counts as R8G8B8, or A8R8G8B8 if it has alpha.
        EXPECT_EQ(info->format, c.format);
        auto image = platform::DecodeImage(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), c.spec.width);
        EXPECT_EQ(image->pixels, c.expected);
    }
}

TEST(PngImage, EveryTruncationIsRefused) {
    std::vector<uint32_t> argb(16 * 16);
    // The multiplier scatters the values, so neighbouring pixels differ.
    for (size_t i = 0; i < argb.size(); ++i) argb[i] = static_cast<uint32_t>(i * 2654435761u);
    auto file = platform::EncodePng(argb, 16, 16);
    ASSERT_TRUE(file);
    // The end chunk itself is not needed for the pixels; everything before it is.
    const size_t withoutEnd = file->size() - 12;
    for (size_t n = 0; n < withoutEnd; ++n) {
        std::string error;
        EXPECT_FALSE(platform::DecodeImage(Bytes(file->begin(), file->begin() + n), &error)) << n;
    }
}

TEST(PngImage, DamagedDataIsRefused) {
    std::vector<uint32_t> argb(8 * 8, 0xFF102030);
    auto file = platform::EncodePng(argb, 8, 8);
    ASSERT_TRUE(file);
    Bytes damaged = *file;
    // The signature and header chunk take 33 bytes, and the next chunk's length and type take 8
    // more. If image data comes next it starts at byte 41, and 44 falls within it.
    damaged[44] ^= 0xFF;  // inside the image data: its checksum no longer matches
    std::string error;
    EXPECT_FALSE(platform::DecodeImage(damaged, &error));
    EXPECT_FALSE(error.empty());
}

TEST(PngImage, SizesOutsideTheLimitsAreRefused) {
    // One case for each side over 8192, and one with both sides allowed but one row too many in
    // total.
    for (auto [w, h] : {std::pair{9000, 1}, {1, 9000}, {8192, 2049}}) {
        PngSpec spec;
        spec.width = w;
        spec.height = h;
        spec.colourType = PNG_COLOR_TYPE_GRAY;
        spec.bitDepth = 1;
        // At one bit a pixel a row of 9000 takes 1125 bytes, so even oversized images stay small.
        // The rows are all present, leaving the size as the reason to refuse.
        spec.rows.assign(h, Bytes((w + 7) / 8, 0));
        Bytes file = MakePng(spec);
        ASSERT_FALSE(file.empty());
        std::string error;
        EXPECT_FALSE(platform::ProbeImage(file, &error)) << w << "x" << h;
        EXPECT_FALSE(platform::DecodeImage(file)) << w << "x" << h;
    }
}

}  // namespace
