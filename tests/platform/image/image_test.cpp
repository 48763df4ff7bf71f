// The image front door: telling types apart, the limits, and reading files by game path.
#include <gtest/gtest.h>

#include "platform/image/image.h"
#include "platform/image/image_codecs.h"
#include "platform/image/png_writer.h"
#include "support/test_support.h"
#include "writers.h"

namespace {

using namespace imagetest;
using platform::ImageFileType;

// Exercises the calls that accept any image type: SniffImageFileType picks the type from the
// bytes, ProbeImage and DecodeImage read from memory, and the file versions take a game path. One
// red pixel is written in each format to show that type detection and decoding agree. The rest
// covers junk input, the size limits shared by the decoders, path lookup, and a PNG saved and read
// back. Tests that touch the disk work inside a temporary directory.
TEST(ImageFiles, TypeIsToldByTheBytes) {
    std::vector<uint32_t> one = {0x80FF0000};
    DdsSpec dds;
    dds.pf = {kDdpfRgb | kDdpfAlphaPixels, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    TgaSpec tga;
    tga.bits = 32;
    BmpSpec bmp;
    struct Case {
        Bytes file;
        ImageFileType type;
    } cases[] = {
        {MakeDds(dds, Bytes{0, 0, 0xFF, 0x80}), ImageFileType::Dds},
        {MakeTga(tga, Bytes{0, 0, 0xFF, 0x80}), ImageFileType::Tga},
        {MakeBmp(bmp, {{0, 0, 0xFF}}), ImageFileType::Bmp},
        {*platform::EncodePng(one, 1, 1), ImageFileType::Png},
        {MakeJpeg(1, 1, false, Bytes{255, 0, 0}), ImageFileType::Jpeg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::ImageFileTypeName(c.type)));
        EXPECT_EQ(platform::SniffImageFileType(c.file), c.type);
        auto image = platform::DecodeImage(c.file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->info.fileType, c.type);
        EXPECT_EQ(image->width(), 1);
        EXPECT_EQ(image->height(), 1);
        // Alpha is masked off because the BMP and JPEG files store none, while the others carry
        // 0x80.
        const uint32_t rgb = image->At(0, 0) & 0x00FFFFFF;
        if (c.type == ImageFileType::Jpeg) {
            EXPECT_GE(rgb >> 16, 0xF0u);  // lossy, but still red
            EXPECT_LE(rgb & 0xFFFF, 0x1010u);
        } else {
            EXPECT_EQ(rgb, 0xFF0000u);
        }
    }
}

TEST(ImageFiles, GarbageIsRefusedWithAReason) {
    // A signature with nothing after it must fail as surely as no bytes at all. The text is 19
    // bytes, longer than the 18-byte header of a TGA, a format with no signature at its start, so
    // length alone cannot rule it out.
    for (const Bytes& junk : {Bytes{}, Bytes{'D', 'D', 'S', ' '}, Bytes{'B', 'M'}, Bytes(5, 0xFF),
                              Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!', '!', '!', '!', '!', '!'}}) {
        std::string error;
        EXPECT_FALSE(platform::ProbeImage(junk, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(platform::DecodeImage(junk));
    }
}

TEST(ImageFiles, SizeLimits) {
    EXPECT_TRUE(platform::ImageSizeAllowed(1, 1));
    // 8192 by 2048 and 4096 by 4096 both come to 16777216 pixels, the largest total accepted here;
    // one more row of 8192 goes over.
    EXPECT_TRUE(platform::ImageSizeAllowed(8192, 2048));
    EXPECT_TRUE(platform::ImageSizeAllowed(4096, 4096));
    EXPECT_FALSE(platform::ImageSizeAllowed(0, 1));
    EXPECT_FALSE(platform::ImageSizeAllowed(8193, 1));
    EXPECT_FALSE(platform::ImageSizeAllowed(8192, 2049));
    // The product of the two is 1, so testing only the total would let this through.
    EXPECT_FALSE(platform::ImageSizeAllowed(-1, -1));
}

TEST(ImageFiles, ReadByGamePathIgnoringCase) {
    testsupport::TempDir dir;
    // Declared after dir, so it is destroyed first and the directory outlives the change of
    // working directory. The relative paths below depend on it.
    testsupport::ScopedCwd cwd(dir.path());
    std::filesystem::create_directories(dir.path() / "data" / "menu");
    TgaSpec spec;
    spec.width = 2;
    spec.descriptor = 0x20;
    testsupport::WriteBytes(dir.path() / "data" / "menu" / "Cursor.tga", MakeTga(spec, Bytes{1, 2, 3, 4, 5, 6}));

    // The name on disk is data/menu/Cursor.tga, so both the backslashes and the letter case have
    // to be resolved.
    auto info = platform::ProbeImageFile("Data\\Menu\\cursor.TGA");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 2);
    EXPECT_EQ(info->format, platform::PixelFormat::R8G8B8);
    auto image = platform::DecodeImageFile("Data\\Menu\\cursor.TGA");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{0xFF030201, 0xFF060504}));

    std::string error;
    EXPECT_FALSE(platform::DecodeImageFile("data\\menu\\missing.tga", &error));
    EXPECT_FALSE(error.empty());
}

TEST(ImageFiles, SavedPngReadsBack) {
    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd(dir.path());
    // The third pixel is fully transparent yet has a colour, which must survive: neither saving
    // nor loading may clear it or multiply by alpha.
    std::vector<uint32_t> argb = {0xFF000000, 0x80FFFFFF, 0x00123456, 0xFFABCDEF};
    ASSERT_TRUE(platform::SavePngFile("shot.png", argb, 2, 2));
    auto image = platform::DecodeImageFile("shot.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, argb);
}

}  // namespace
