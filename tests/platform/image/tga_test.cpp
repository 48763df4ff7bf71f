// TGA images: each pixel depth, grey and colour-mapped, raw and run-length, origins, and damaged files.
#include <gtest/gtest.h>

#include "platform/image/image.h"
#include "platform/image/image_codecs.h"
#include "writers.h"

namespace {

using namespace imagetest;
using platform::PixelFormat;

// Builds TGA files in memory from a TgaSpec, decodes them and compares the pixels as packed
// 0xAARRGGBB values. DecodeTga turns a refusal by ReadTga into nullopt and drops the error text,
// so most tests check only for success and then the result. Stored bytes are little-endian, blue
// first, while expected values have alpha in the top byte. The refusal tests that need no pixels
// call ReadTga directly with a null pixel pointer.
std::optional<platform::Image> DecodeTga(const Bytes& file) {
    platform::Image image;
    std::string error;
    if (!platform::ReadTga(file, image.info, &image.pixels, error)) return std::nullopt;
    return image;
}

struct DepthCase {
    const char* name;
    uint8_t type, bits, descriptor;
    Bytes stored;  // two pixels
    // Packed with alpha on top: stored 33 22 11 becomes 0xFF112233, alpha filled in as 0xFF where
    // the format has none.
    uint32_t expected[2];
    PixelFormat format;
};

// The 16-bit rows are little-endian words. 00 FC is 0xFC00: top bit set and red 31, giving
// 0xFFFF0000. 00 02 is 0x0200: green 16, widened to eight bits as (16 << 3) | (16 >> 2) = 0x84. In
// the 15-bit row the second word, 0x801F, has its top bit set, which must not change the colour.
const DepthCase kDepths[] = {
    {"24 bits", 2, 24, 0x20, {0x33, 0x22, 0x11, 0xFF, 0x00, 0x00}, {0xFF112233, 0xFF0000FF},
     PixelFormat::R8G8B8},
    {"32 bits", 2, 32, 0x28, {0x33, 0x22, 0x11, 0x80, 0, 0, 0, 0}, {0x80112233, 0x00000000},
     PixelFormat::A8R8G8B8},
    // Alpha-bits field left at zero: the fourth byte is alpha all the same.
    {"32 bits, no alpha bits", 2, 32, 0x20, {0x33, 0x22, 0x11, 0x80, 0, 0, 0, 0xFF},
     {0x80112233, 0xFF000000}, PixelFormat::A8R8G8B8},
    {"16 bits with alpha", 2, 16, 0x21, {0x00, 0xFC, 0x1F, 0x00}, {0xFFFF0000, 0x000000FF},
     PixelFormat::A1R5G5B5},
    {"16 bits without alpha", 2, 16, 0x20, {0x00, 0x02, 0x1F, 0x00}, {0xFF008400, 0xFF0000FF},
     PixelFormat::X1R5G5B5},
    {"15 bits", 2, 15, 0x20, {0x00, 0x7C, 0x1F, 0x80}, {0xFFFF0000, 0xFF0000FF}, PixelFormat::X1R5G5B5},
    {"grey", 3, 8, 0x20, {0x7F, 0x01}, {0xFF7F7F7F, 0xFF010101}, PixelFormat::L8},
    {"grey with alpha", 3, 16, 0x28, {0x7F, 0x40, 0x00, 0xFF}, {0x407F7F7F, 0xFF000000},
     PixelFormat::A8L8},
};

TEST(TgaImage, EachPixelDepth) {
    for (const DepthCase& c : kDepths) {
        SCOPED_TRACE(c.name);
        TgaSpec spec;
        spec.type = c.type;
        spec.width = 2;
        spec.bits = c.bits;
        spec.descriptor = c.descriptor;
        auto image = DecodeTga(MakeTga(spec, c.stored));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->info.format, c.format);
        EXPECT_EQ(image->At(0, 0), c.expected[0]);
        EXPECT_EQ(image->At(1, 0), c.expected[1]);
    }
}

// A 2×2 image stored as 1, 2 / 3, 4 in file order, read with each origin.
TEST(TgaImage, OriginDecidesRowAndColumnOrder) {
    // Four different levels, so each combination of row and column order gives a result of its
    // own.
    const Bytes stored = {1, 2, 3, 4};
    struct Case {
        uint8_t descriptor;
        uint8_t expected[4];  // grey levels, rows from the top
    } cases[] = {
        {0x00, {3, 4, 1, 2}},  // bottom-left: the usual TGA
        {0x20, {1, 2, 3, 4}},
        {0x10, {4, 3, 2, 1}},
        {0x30, {2, 1, 4, 3}},
    };
    // With 0x10 the first stored row is the bottom one and runs from right to left: 3, 4 lands on
    // top as 4, 3, and 1, 2 below it as 2, 1.
    for (const Case& c : cases) {
        TgaSpec spec;
        spec.type = 3;
        spec.width = spec.height = 2;
        spec.bits = 8;
        spec.descriptor = c.descriptor;
        auto image = DecodeTga(MakeTga(spec, stored));
        ASSERT_TRUE(image);
        // Grey is copied to red, green and blue, so the low byte alone gives the level.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(image->pixels[i] & 0xFF, c.expected[i]) << int(c.descriptor) << " pixel " << i;
    }
}

// Gives a top-down image of 8-bit indices, 1×1 until the caller sets a size. MakeTga derives the
// entry count from the map's length: 6 bytes at 24 bits make 2 entries.
TgaSpec Mapped(uint8_t type, uint16_t first, uint8_t entryBits, Bytes map) {
    TgaSpec spec;
    spec.type = type;
    spec.bits = 8;
    spec.hasMap = true;
    spec.mapFirst = first;
    spec.mapEntryBits = entryBits;
    spec.map = std::move(map);
    spec.descriptor = 0x20;
    // The id text lies between the header and the map, so a reader that fails to skip it would
    // take its letters for colours.
    spec.id = "made by hand";
    return spec;
}

TEST(TgaImage, ColourMappedWithAFirstEntryOffset) {
    // Entry numbers start at 5: index 5 picks the first stored colour and index 6 the second.
    TgaSpec spec = Mapped(1, 5, 24, {0x33, 0x22, 0x11, 0xFF, 0, 0});
    spec.width = 3;
    auto image = DecodeTga(MakeTga(spec, Bytes{5, 6, 5}));
    ASSERT_TRUE(image);
    // The reported format follows the map's entries, not the 8-bit indices.
    EXPECT_EQ(image->info.format, PixelFormat::R8G8B8);
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{0xFF112233, 0xFF0000FF, 0xFF112233}));

    // The single entry is stored as blue 0, green 0, red 0xFF, alpha 0x40. Its alpha counts
    // although the descriptor's alpha bits are zero.
    TgaSpec alpha = Mapped(1, 0, 32, {0, 0, 0xFF, 0x40});
    auto withAlpha = DecodeTga(MakeTga(alpha, Bytes{0}));
    ASSERT_TRUE(withAlpha);
    EXPECT_EQ(withAlpha->info.format, PixelFormat::A8R8G8B8);
    EXPECT_EQ(withAlpha->At(0, 0), 0x40FF0000u);
}

TEST(TgaImage, IndexOutsideTheColourMapIsRefused) {
    // Six map bytes make two entries, numbered 5 and 6, so these are the nearest indices on either
    // side.
    for (uint8_t index : {4, 7}) {  // below the first entry, past the last
        TgaSpec spec = Mapped(1, 5, 24, {1, 2, 3, 4, 5, 6});
        EXPECT_FALSE(DecodeTga(MakeTga(spec, Bytes{index}))) << int(index);
    }
}

TEST(TgaImage, RunLengthPacketsMayCrossRows) {
    TgaSpec spec;
    spec.type = 10;
    spec.width = 3;
    spec.height = 2;
    spec.descriptor = 0x20;
    const Bytes red = {0, 0, 0xFF}, green = {0, 0xFF, 0}, blue = {0xFF, 0, 0};
    // The run of four covers the first row and one pixel of the second; the raw packet of two
    // fills the rest. A decoder that ended packets at each row would lose its place in the data.
    Bytes data = TgaRun(4, red);
    Bytes two = green;
    Append(two, blue);
    Append(data, TgaRaw(2, two));
    auto image = DecodeTga(MakeTga(spec, data));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000,
                                                   0xFF00FF00, 0xFF0000FF}));
}

TEST(TgaImage, RunLengthGreyAndColourMapped) {
    // The descriptor stays 0, bottom-up, which makes no difference with a single row.
    TgaSpec grey;
    grey.type = 11;
    grey.width = 4;
    grey.bits = 8;
    Bytes data = TgaRun(3, Bytes{9});
    Append(data, TgaRaw(1, Bytes{7}));
    auto g = DecodeTga(MakeTga(grey, data));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->pixels, (std::vector<uint32_t>{0xFF090909, 0xFF090909, 0xFF090909, 0xFF070707}));

    // Index 1 picks 0x001F: full blue with the top bit clear, hence alpha 0 in the result.
    TgaSpec mapped = Mapped(9, 0, 16, {0x00, 0xFC, 0x1F, 0x00});
    mapped.width = 3;
    // The depth table shows that 16-bit values with no alpha bits declared read as opaque
    // X1R5G5B5.
    mapped.descriptor |= 1;  // one alpha bit
    auto m = DecodeTga(MakeTga(mapped, TgaRun(3, Bytes{1})));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->info.format, PixelFormat::A1R5G5B5);
    EXPECT_EQ(m->pixels, (std::vector<uint32_t>(3, 0x000000FF)));
}

TEST(TgaImage, ARunPastTheImageEndIsCutOff) {
    TgaSpec spec;
    spec.type = 11;
    spec.width = 2;
    spec.bits = 8;
    // The packet holds 100 pixels for an image of two. The other 98 are dropped without making the
    // file invalid.
    auto image = DecodeTga(MakeTga(spec, TgaRun(100, Bytes{5})));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels.size(), 2u);
}

TEST(TgaImage, UnsupportedOrImpossibleHeadersAreRefused) {
    struct Case {
        const char* name;
        TgaSpec spec;
    };
    std::vector<Case> cases;
    TgaSpec base;
    base.width = 2;
    // Copies the base and applies a change to the copy, so no case inherits the settings of
    // another.
    auto with = [&](const char* name, auto change) {
        TgaSpec s = base;
        change(s);
        cases.push_back({name, s});
    };
    with("no image", [](TgaSpec& s) { s.type = 0; });
    with("type 4", [](TgaSpec& s) { s.type = 4; });
    with("type 32", [](TgaSpec& s) { s.type = 32; });
    with("8-bit true colour", [](TgaSpec& s) { s.bits = 8; });
    with("24-bit grey", [](TgaSpec& s) { s.type = 3; });
    with("mapped without map", [](TgaSpec& s) { s.type = 1; s.bits = 8; });
    with("zero width", [](TgaSpec& s) { s.width = 0; });
    with("too wide", [](TgaSpec& s) { s.width = 9000; });
    with("too many pixels", [](TgaSpec& s) { s.width = 8000; s.height = 8000; });
    for (const Case& c : cases) {
        platform::ImageInfo info;
        std::string error;
        // The 64 data bytes exceed the 6 that the unchanged 2×1 image at 24 bits needs, so cases
        // that keep its size are not refused for short data.
        EXPECT_FALSE(platform::ReadTga(MakeTga(c.spec, Bytes(64, 0)), info, nullptr, error)) << c.name;
    }
}

TEST(TgaImage, EveryTruncationIsRefused) {
    TgaSpec raw;
    raw.width = 3;
    raw.height = 2;
    raw.id = "id";
    TgaSpec rle;
    rle.type = 10;
    rle.width = 3;
    rle.height = 2;
    // Packets of 2 and 4 pixels fill the 3×2 image exactly, leaving no spare bytes at the end that
    // could be cut without harm.
    Bytes packets = TgaRun(2, Bytes{1, 2, 3});
    Append(packets, TgaRaw(4, Bytes(12, 9)));
    TgaSpec mapped = Mapped(9, 0, 24, {1, 2, 3, 4, 5, 6});
    mapped.width = 4;
    Bytes mappedPackets = TgaRaw(2, Bytes{0, 1});
    Append(mappedPackets, TgaRun(2, Bytes{1}));
    for (const Bytes& file : {MakeTga(raw, Bytes(18, 1)), MakeTga(rle, packets), MakeTga(mapped, mappedPackets)}) {
        // The complete file must decode first, or the refusals below would prove nothing about
        // truncation.
        ASSERT_TRUE(DecodeTga(file));
        // Cuts at each length from 0 to one byte short, so header, id, map, packet headers and
        // pixel values are all broken off somewhere.
        for (size_t n = 0; n < file.size(); ++n)
            EXPECT_FALSE(DecodeTga(Bytes(file.begin(), file.begin() + n))) << n;
    }
}

TEST(TgaImage, RunLengthDataTooShortForTheImageIsRefusedBeforeDecoding) {
    TgaSpec spec;
    spec.type = 11;
    spec.bits = 8;
    // 16,000,000 pixels at no more than 128 per packet need at least 125,000 packets. The file has
    // one, so its size alone shows that the image cannot be complete.
    spec.width = 8000;
    spec.height = 2000;
    platform::ImageInfo info;
    std::string error;
    EXPECT_FALSE(platform::ReadTga(MakeTga(spec, TgaRun(128, Bytes{1})), info, nullptr, error));
}

}  // namespace
