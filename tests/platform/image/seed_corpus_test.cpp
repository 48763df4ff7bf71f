// The fuzzers' seed images are all readable, each as the type its folder names.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/image/image.h"
#include "support/test_support.h"  // ReadBytes

namespace {

// Pairs five corpus folders with a file type, decodes each entry with DecodeImage and requires the
// type it detects to be the paired one.
TEST(ImageSeeds, EverySeedDecodes) {
    const std::pair<const char*, platform::ImageFileType> folders[] = {
        {"image_dds", platform::ImageFileType::Dds}, {"image_tga", platform::ImageFileType::Tga},
        {"image_bmp", platform::ImageFileType::Bmp}, {"image_png", platform::ImageFileType::Png},
        {"image_jpeg", platform::ImageFileType::Jpeg},
    };
    for (const auto& [folder, type] : folders) {
        const auto dir = std::filesystem::path(DF2_FUZZ_CORPUS_DIR) / folder;
        int seen = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            SCOPED_TRACE(entry.path().string());
            std::string error;
            auto image = platform::DecodeImage(testsupport::ReadBytes(entry.path()), &error);
            // An assert rather than an expect, because the next line dereferences image.
            ASSERT_TRUE(image) << error;
            EXPECT_EQ(image->info.fileType, type);
            ++seen;
        }
        // A folder with no entries would pass the loop without decoding anything, so a minimum
        // count is required.
        EXPECT_GE(seen, 3) << folder;
    }
}

}  // namespace
