// JPEG images: colour and grey decode close to what was written; truncated and oversized files fail.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/image/image.h"
#include "writers.h"

namespace {

using namespace imagetest;
using platform::PixelFormat;

// Lossy: each channel may be a few levels off what was written.
void ExpectNear(uint32_t actual, uint32_t expected, int tolerance) {
    for (int shift : {0, 8, 16}) {
        int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
        EXPECT_LE(std::abs(a - e), tolerance) << std::hex << actual << " vs " << expected;
    }
    EXPECT_EQ(actual >> 24, 0xFFu);
}

// Left half red, right half blue, in 8×8 blocks so the edges stay sharp.
Bytes TwoColourSamples(int w, int h) {
    Bytes rgb;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool left = x < w / 2;
            rgb.push_back(left ? 200 : 20);
            rgb.push_back(40);
            rgb.push_back(left ? 30 : 220);
        }
    return rgb;
}

TEST(JpegImage, ColourDecodesCloseToTheOriginal) {
    for (bool progressive : {false, true}) {
        Bytes file = MakeJpeg(32, 16, false, TwoColourSamples(32, 16), 95, progressive);
        auto image = platform::DecodeImage(file);
        ASSERT_TRUE(image) << progressive;
        EXPECT_EQ(image->info.fileType, platform::ImageFileType::Jpeg);
        EXPECT_EQ(image->info.format, PixelFormat::X8R8G8B8);
        ASSERT_EQ(image->width(), 32);
        ASSERT_EQ(image->height(), 16);
        ExpectNear(image->At(3, 3), 0xC8281E, 8);
        ExpectNear(image->At(28, 12), 0x1428DC, 8);
    }
}

TEST(JpegImage, GreyDecodesToGreyPixels) {
    Bytes samples(16 * 8, 0x60);
    auto image = platform::DecodeImage(MakeJpeg(16, 8, true, samples));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->info.format, PixelFormat::L8);
    for (uint32_t p : image->pixels) ExpectNear(p, 0x606060, 2);
}

TEST(JpegImage, TruncatedFilesAreRefused) {
    Bytes file = MakeJpeg(32, 16, false, TwoColourSamples(32, 16));
    // Cut inside the markers, inside the tables, halfway and near the end of the image data.
    for (size_t n : {size_t{3}, size_t{20}, file.size() / 2, file.size() - 40}) {
        std::string error;
        EXPECT_FALSE(platform::DecodeImage(Bytes(file.begin(), file.begin() + n), &error)) << n;
        EXPECT_FALSE(error.empty());
    }
}

TEST(JpegImage, FrameWithoutPixelsIsRefused) {
    Bytes file = MakeJpeg(16, 8, true, Bytes(16 * 8, 0x40));
    // The frame header: FF C0, length, precision, height, width.
    for (size_t i = 0; i + 9 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            file[i + 5] = 0;
            file[i + 6] = 0;
            break;
        }
    }
    EXPECT_FALSE(platform::ProbeImage(file));
    EXPECT_FALSE(platform::DecodeImage(file));
}

TEST(JpegImage, SizesOutsideTheLimitsAreRefused) {
    Bytes file = MakeJpeg(8200, 8, true, Bytes(8200 * 8, 0));
    EXPECT_FALSE(platform::ProbeImage(file));
    EXPECT_FALSE(platform::DecodeImage(file));
}

}  // namespace
