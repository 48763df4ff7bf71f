// DDS images: each uncompressed layout, the DXT blocks, mipmaps, and files that must be refused.
#include <gtest/gtest.h>

#include "platform/image/image.h"
#include "platform/image/image_codecs.h"
#include "writers.h"

namespace {

using namespace imagetest;
using platform::PixelFormat;

// Builds DDS files from a DdsSpec and raw pixel or block bytes, then checks the decoded ARGB
// values. This helper packs each value into bits / 8 bytes, lowest byte first, as uncompressed
// pixels are stored. Layout tests run from a table of masks, and block tests use endpoint colours
// and indices whose blends can be worked out by hand. Most positive tests go through DecodeImage,
// while refusals go through ExpectRefused, which calls ReadDds both with and without a pixel
// buffer.
Bytes Pixels(uint32_t bits, std::initializer_list<uint32_t> values) {
    Bytes b;
    for (uint32_t v : values)
        for (uint32_t i = 0; i < bits / 8; ++i) Put8(b, v >> (8 * i));
    return b;
}

// One row of the table: a pixel format header, two raw pixels as stored, and the ARGB values and
// format they must give.
struct LayoutCase {
    const char* name;
    DdsPixelFormat pf;
    uint32_t stored[2];
    uint32_t expected[2];
    PixelFormat format;
};

// The format fields run flags, FourCC, bits, then red, green, blue and alpha masks. Narrow
// channels are stretched to the full range: in A4R4G4B4, 0x8F40 gives 0x88FF4400, as each 4-bit
// value is repeated. Without an alpha mask pixels are opaque, even if the spare bits are set, as
// in 0x7F000001. Luminance is copied to all three colours, and A8 has black for its colour.
const LayoutCase kLayouts[] = {
    {"A8R8G8B8", {kDdpfRgb | kDdpfAlphaPixels, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
     {0x80112233, 0x00FFFFFF}, {0x80112233, 0x00FFFFFF}, PixelFormat::A8R8G8B8},
    {"X8R8G8B8", {kDdpfRgb, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0}, {0x00112233, 0x7F000001},
     {0xFF112233, 0xFF000001}, PixelFormat::X8R8G8B8},
    {"A8B8G8R8", {kDdpfRgb | kDdpfAlphaPixels, 0, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000},
     {0x80332211, 0xFF0000FF}, {0x80112233, 0xFFFF0000}, PixelFormat::A8B8G8R8},
    {"R8G8B8", {kDdpfRgb, 0, 24, 0xFF0000, 0xFF00, 0xFF, 0}, {0x112233, 0xFFFFFF},
     {0xFF112233, 0xFFFFFFFF}, PixelFormat::R8G8B8},
    {"R5G6B5", {kDdpfRgb, 0, 16, 0xF800, 0x7E0, 0x1F, 0}, {0x8000, 0x0400 | 0x1F},
     {0xFF840000, 0xFF0082FF}, PixelFormat::R5G6B5},
    {"A1R5G5B5", {kDdpfRgb | kDdpfAlphaPixels, 0, 16, 0x7C00, 0x3E0, 0x1F, 0x8000},
     {0xFC00, 0x001F}, {0xFFFF0000, 0x000000FF}, PixelFormat::A1R5G5B5},
    {"X1R5G5B5", {kDdpfRgb, 0, 16, 0x7C00, 0x3E0, 0x1F, 0}, {0x001F, 0x0200},
     {0xFF0000FF, 0xFF008400}, PixelFormat::X1R5G5B5},
    {"A4R4G4B4", {kDdpfRgb | kDdpfAlphaPixels, 0, 16, 0xF00, 0xF0, 0xF, 0xF000},
     {0x8F40, 0x0001}, {0x88FF4400, 0x00000011}, PixelFormat::A4R4G4B4},
    {"X4R4G4B4", {kDdpfRgb, 0, 16, 0xF00, 0xF0, 0xF, 0}, {0x8F40, 0x0001},
     {0xFFFF4400, 0xFF000011}, PixelFormat::X4R4G4B4},
    {"L8", {kDdpfLuminance, 0, 8, 0xFF, 0, 0, 0}, {0x7F, 0x00}, {0xFF7F7F7F, 0xFF000000},
     PixelFormat::L8},
    {"A8L8", {kDdpfLuminance | kDdpfAlphaPixels, 0, 16, 0xFF, 0, 0, 0xFF00}, {0x407F, 0xFF00},
     {0x407F7F7F, 0xFF000000}, PixelFormat::A8L8},
    {"A8", {kDdpfAlpha, 0, 8, 0, 0, 0, 0xFF}, {0x40, 0xFF}, {0x40000000, 0xFF000000},
     PixelFormat::A8},
};

TEST(DdsImage, UncompressedLayoutsDecodeByTheirMasks) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        DdsSpec spec;
        spec.width = 2;
        spec.pf = c.pf;
        auto image = platform::DecodeImage(MakeDds(spec, Pixels(c.pf.bits, {c.stored[0], c.stored[1]})));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->info.format, c.format);
        EXPECT_EQ(image->info.fileType, platform::ImageFileType::Dds);
        ASSERT_EQ(image->width(), 2);
        ASSERT_EQ(image->height(), 1);
        EXPECT_EQ(image->At(0, 0), c.expected[0]);
        EXPECT_EQ(image->At(1, 0), c.expected[1]);
    }
}

// Unlike a BMP with positive height, the first stored row is the top one. The first layout has the
// same bit positions as the result, so the stored 1, 2, 3 come back unchanged, with alpha 0.
TEST(DdsImage, RowsRunFromTheTop) {
    DdsSpec spec;
    spec.width = 1;
    spec.height = 3;
    spec.pf = kLayouts[0].pf;
    auto image = platform::DecodeImage(MakeDds(spec, Pixels(32, {1, 2, 3})));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->At(0, 0), 1u);
    EXPECT_EQ(image->At(0, 2), 3u);
}

// The array reference takes only four characters plus the terminator, so a code of the wrong
// length does not compile. Bits and masks stay 0 because the FourCC alone selects the layout.
DdsSpec Compressed(const char (&fourCc)[5], uint32_t w, uint32_t h) {
    DdsSpec spec;
    spec.width = w;
    spec.height = h;
    spec.pf = {kDdpfFourCc, FourCc(fourCc), 0, 0, 0, 0, 0};
    return spec;
}

// As 16-bit numbers kRed is greater than kBlue. DXT1 picks its mode by comparing the two
// endpoints, so their order in ColourBlock selects four colours or three.
constexpr uint16_t kRed = 0xF800, kBlue = 0x001F;
// 0xE4 is 11 10 01 00 in binary, and the lowest two bits belong to the leftmost pixel.
constexpr uint32_t kIndexIsColumn = 0xE4E4E4E4;  // each row: indices 0, 1, 2, 3

// Red comes first and is greater, so indices 2 and 3 are blends at thirds: two parts red to one
// part blue gives 170 and 85, or 0xAA0055, and index 3 is the reverse.
TEST(DdsImage, Dxt1FourColourBlock) {
    auto image = platform::DecodeImage(MakeDds(Compressed("DXT1", 4, 4), ColourBlock(kRed, kBlue, kIndexIsColumn)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->info.format, PixelFormat::DXT1);
    const uint32_t expected[4] = {0xFFFF0000, 0xFF0000FF, 0xFFAA0055, 0xFF5500AA};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(image->At(x, y), expected[x]) << x << "," << y;
}

// With the smaller endpoint first, index 2 is the plain average, 255 / 2 cut down to 0x7F, and
// index 3 is transparent black.
TEST(DdsImage, Dxt1ThreeColourBlockHasATransparentTexel) {
    auto image = platform::DecodeImage(MakeDds(Compressed("DXT1", 4, 4), ColourBlock(kBlue, kRed, kIndexIsColumn)));
    ASSERT_TRUE(image);
    const uint32_t expected[4] = {0xFF0000FF, 0xFFFF0000, 0xFF7F007F, 0x00000000};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(image->At(x, 2), expected[x]) << x;
}

TEST(DdsImage, Dxt3ExplicitAlphaAndAlwaysFourColours) {
    uint64_t alphas = 0;
    // Pixel i gets the 4-bit alpha i, lowest bits first. Decoding multiplies by 17, so 10 becomes
    // 0xAA and 15 becomes 0xFF.
    for (int i = 0; i < 16; ++i) alphas |= static_cast<uint64_t>(i) << (4 * i);
    // c0 <= c1 would be the three-colour mode in DXT1; here index 3 is still a blend.
    for (const auto& [fourCc, format] : {std::pair{"DXT3", PixelFormat::DXT3}, {"DXT2", PixelFormat::DXT2}}) {
        // Compressed needs a literal of known length, so the spec is built with one code and the
        // loop's own is then put in character by character.
        DdsSpec spec = Compressed("DXT3", 4, 4);
        spec.pf.fourCc = platform::FourCc(fourCc[0], fourCc[1], fourCc[2], fourCc[3]);
        auto image = platform::DecodeImage(MakeDds(spec, Dxt3Block(alphas, ColourBlock(kBlue, kRed, 0xFFFFFFFF))));
        ASSERT_TRUE(image) << fourCc;
        EXPECT_EQ(image->info.format, format);
        // Index 3 is one part blue and two parts red, hence 0xAA0055. Both codes expect this
        // colour at each alpha, even 0, so DXT2 colours are not divided by alpha.
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(image->At(i % 4, i / 4), (static_cast<uint32_t>(i * 17) << 24) | 0xAA0055) << i;
    }
}

TEST(DdsImage, Dxt5InterpolatedAlphaInBothModes) {
    uint64_t indices = 0;
    // Three bits a pixel, counting 0 to 7 twice over the block, so each alpha entry is used by two
    // pixels.
    for (int i = 0; i < 16; ++i) indices |= static_cast<uint64_t>(i % 8) << (3 * i);
    struct Case {
        uint8_t a0, a1;
        // Entries 0 and 1 are the endpoints. If a0 is greater, six blends in sevenths follow: 255
        // * 6 / 7 is cut down to 218. Otherwise there are four blends in fifths, 51 to 204, and
        // the last two entries are fixed at 0 and 255.
        uint8_t expected[8];
    } cases[] = {
        {255, 0, {255, 0, 218, 182, 145, 109, 72, 36}},
        {0, 255, {0, 255, 51, 102, 153, 204, 0, 255}},
    };
    for (const Case& c : cases) {
        auto image = platform::DecodeImage(
            MakeDds(Compressed("DXT5", 4, 4), Dxt5Block(c.a0, c.a1, indices, ColourBlock(kRed, kBlue, 0))));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->info.format, PixelFormat::DXT5);
        // DXT4 uses the same block layout, so identical bytes must give identical pixels and only
        // the reported format differs.
        auto dxt4 = platform::DecodeImage(
            MakeDds(Compressed("DXT4", 4, 4), Dxt5Block(c.a0, c.a1, indices, ColourBlock(kRed, kBlue, 0))));
        ASSERT_TRUE(dxt4);
        EXPECT_EQ(dxt4->info.format, PixelFormat::DXT4);
        EXPECT_EQ(dxt4->pixels, image->pixels);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(image->At(i % 4, i / 4), (static_cast<uint32_t>(c.expected[i % 8]) << 24) | 0xFF0000)
                << int(c.a0) << " pixel " << i;
    }
}

// A 5 by 3 image needs two blocks side by side. The first is all index 0, red, and the second all
// index 1, blue. Only column 0 of the second and three rows of each may reach the 15 pixels;
// writing whole blocks would run past the buffer.
TEST(DdsImage, PartialBlocksAtTheEdgesAreClipped) {
    Bytes blocks = ColourBlock(kRed, kBlue, 0x00000000);
    Append(blocks, ColourBlock(kRed, kBlue, 0x55555555));
    auto image = platform::DecodeImage(MakeDds(Compressed("DXT1", 5, 3), blocks));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->pixels.size(), 15u);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(image->At(x, y), 0xFFFF0000u);
        EXPECT_EQ(image->At(4, y), 0xFF0000FFu);
    }
}

TEST(DdsImage, OnlyTheFirstLevelIsRead) {
    DdsSpec spec;
    spec.width = 2;
    spec.height = 2;
    spec.pf = kLayouts[0].pf;
    spec.mipCount = 2;
    spec.flags |= 0x20000;
    // The 2 by 2 level takes the first four values; the fifth is the 1 by 1 level and must not
    // appear in the result.
    Bytes levels = Pixels(32, {1, 2, 3, 4, 5});
    auto image = platform::DecodeImage(MakeDds(spec, levels));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{1, 2, 3, 4}));
    // A file that claims smaller levels but leaves them out still gives its first.
    EXPECT_TRUE(platform::DecodeImage(MakeDds(spec, Pixels(32, {1, 2, 3, 4}))));
}

// Both ways of calling must fail: with a null buffer, where only the header details are wanted,
// and with a real one. A refusal must also leave a reason and no partial pixels behind. Since
// truncated files come through here too, the data length has to be checked even when no pixels are
// requested.
void ExpectRefused(const Bytes& file) {
    platform::ImageInfo info;
    std::vector<uint32_t> pixels;
    std::string error;
    EXPECT_FALSE(platform::ReadDds(file, info, nullptr, error));
    EXPECT_FALSE(platform::ReadDds(file, info, &pixels, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(pixels.empty());
}

TEST(DdsImage, CubeAndVolumeMapsAreRefused) {
    DdsSpec cube = Compressed("DXT1", 4, 4);
    cube.caps2 = 0x200 | 0xFC00;
    // One 4 by 4 DXT1 block is 8 bytes, so 48 bytes hold six faces and the 32 below hold four
    // slices. The data is complete, which leaves the kind of map as the cause of refusal.
    ExpectRefused(MakeDds(cube, Bytes(48, 0)));
    DdsSpec volume = Compressed("DXT1", 4, 4);
    volume.caps2 = 0x200000;
    ExpectRefused(MakeDds(volume, Bytes(32, 0)));
    // This one says it has depth only through the header flags and the depth field, with caps2
    // left at its default.
    DdsSpec deep = Compressed("DXT1", 4, 4);
    deep.flags |= 0x800000;
    deep.depth = 4;
    ExpectRefused(MakeDds(deep, Bytes(32, 0)));
}

TEST(DdsImage, DamagedHeadersAreRefused) {
    DdsSpec badSize = Compressed("DXT1", 4, 4);
    // A DDS header states its own size as 124, so any other value marks a damaged file.
    badSize.headerSize = 120;
    ExpectRefused(MakeDds(badSize, Bytes(8, 0)));
    ExpectRefused(MakeDds(Compressed("ATI2", 4, 4), Bytes(16, 0)));
    DdsSpec oddMasks;
    // All three colours claim the same eight bits, which matches no known layout.
    oddMasks.pf = {kDdpfRgb, 0, 32, 0xFF, 0xFF, 0xFF, 0};
    ExpectRefused(MakeDds(oddMasks, Bytes(4, 0)));
    DdsSpec noLayout;
    // The masks are ordinary, but with no flags nothing says whether they describe colour,
    // luminance or alpha.
    noLayout.pf = {0, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0};
    ExpectRefused(MakeDds(noLayout, Bytes(4, 0)));
}

TEST(DdsImage, SizesOutsideTheLimitsAreRefusedBeforeReadingPixels) {
    // Covers a zero on either side, one past the side limit of 8192, and a height that would be -1
    // as a signed number. In the last pair both sides are allowed but the total, over 33 million
    // pixels, is not.
    for (auto [w, h] : {std::pair<uint32_t, uint32_t>{0, 4}, {4, 0}, {8193, 4}, {4, 0xFFFFFFFF},
                        {8192, 4096}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ExpectRefused(MakeDds(Compressed("DXT1", w, h), Bytes(64, 0)));
    }
    // At the limit the size is allowed, but the data must still be there.
    ExpectRefused(MakeDds(Compressed("DXT1", 4096, 4096), Bytes(64, 0)));
}

TEST(DdsImage, EveryTruncationIsRefused) {
    DdsSpec plain;
    plain.width = 3;
    plain.height = 3;
    plain.pf = kLayouts[0].pf;
    Bytes blocks(64, 0x5A);
    // The data fits exactly: 3 by 3 pixels of 4 bytes make 36, and 8 by 8 in DXT5 is four blocks
    // of 16 bytes. No padding follows, so losing even the last byte must be noticed.
    for (const Bytes& file : {MakeDds(plain, Bytes(36, 7)), MakeDds(Compressed("DXT5", 8, 8), blocks)}) {
        platform::ImageInfo info;
        std::string error;
        ASSERT_TRUE(platform::ReadDds(file, info, nullptr, error));
        for (size_t n = 0; n < file.size(); ++n)
            ExpectRefused(Bytes(file.begin(), file.begin() + n));
    }
}

}  // namespace
