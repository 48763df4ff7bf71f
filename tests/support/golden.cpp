// Golden image files.
#include "support/golden.h"

#include "support/test_support.h"

#include "platform/image/image.h"
#include "platform/image/png_writer.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace testsupport {

// Compares rendered pixels with stored PNG files, or rewrites those files when goldens are being
// updated. MatchesGolden finds the stored image, copies the caller's pixels and checks the size
// and then each colour channel within a tolerance. On a mismatch it saves the actual picture under
// the build folder and reports the number of differing pixels and the first of them. ReadPng and
// WritePngImage do the file work and report failure through their result.
bool ReadPng(const std::filesystem::path& file, Image* out) {
    std::string error;
    auto image = platform::DecodeImageFile(file.string(), &error);
    if (!image) return false;
    out->width = image->width();
    out->height = image->height();
    out->pixels = std::move(image->pixels);
    return true;
}

bool WritePngImage(const std::filesystem::path& file, const Image& image) {
    // A bare file name has an empty parent path and needs no folder.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    return platform::SavePngFile(file.string(), image.pixels, image.width, image.height);
}

namespace {
std::filesystem::path GoldenDir() {
    // With the variable set, FixtureDir decides the place; otherwise the source root compiled into
    // the program is used.
    if (std::getenv("DF2_SOURCE_DIR")) return FixtureDir();
    return std::filesystem::path(DF2_SOURCE_ROOT) / "tests" / "fixtures";
}
}  // namespace

::testing::AssertionResult MatchesGolden(const std::string& relativePath, const uint32_t* pixels, int width,
                                         int height, int tolerance) {
    const std::filesystem::path file = GoldenDir() / relativePath;
    // The caller must pass width * height pixels with no gaps between rows. The cast makes the
    // product size_t, so it cannot overflow int.
    Image actual{width, height, std::vector<uint32_t>(pixels, pixels + size_t(width) * height)};
    if (UpdateGoldens()) {
        // Nothing is compared in this mode, so success means only that the file was written.
        if (!WritePngImage(file, actual)) return ::testing::AssertionFailure() << "cannot write " << file;
        return ::testing::AssertionSuccess();
    }
    Image golden;
    if (!ReadPng(file, &golden))
        return ::testing::AssertionFailure() << "no golden image " << file << " (run with DF2_UPDATE_GOLDEN=1)";
    // This must come before the loop, which indexes both images by the same width and height.
    if (golden.width != width || golden.height != height)
        return ::testing::AssertionFailure() << "size " << width << "x" << height << " against golden "
                                             << golden.width << "x" << golden.height;
    int bad = 0;
    std::ostringstream first;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t a = actual.pixels[size_t(y) * width + x], b = golden.pixels[size_t(y) * width + x];
            for (int shift = 0; shift < 32; shift += 8) {
                // Channels are compared one by one: with a tolerance of 2, 0x10 against 0x12
                // passes and 0x13 does not.
                const int d = std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
                if (d > tolerance) {
                    if (bad++ == 0)
                        first << "first at (" << x << ", " << y << "): " << std::hex << a << " against " << b;
                    // Leaves the channel loop, so a pixel counts once however many of its channels
                    // differ.
                    break;
                }
            }
        }
    if (bad) {
        // The result is not checked, as the mismatch is reported either way.
        WritePngImage(BuildDir() / "golden-failures" / relativePath, actual);
        return ::testing::AssertionFailure() << bad << " pixels differ from " << file << "; " << first.str();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
