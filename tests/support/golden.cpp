// Golden image files.
#include "support/golden.h"

#include "support/test_support.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace testsupport {

bool ReadPng(const std::filesystem::path& file, Image* out) {
    std::FILE* f = std::fopen(file.string().c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    std::vector<uint8_t> rgba;
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_read_info(png, info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        const uint32_t w = png_get_image_width(png, info), h = png_get_image_height(png, info);
        if (w > 0 && h > 0 && w <= 8192 && h <= 8192 && png_get_rowbytes(png, info) == w * 4) {
            rgba.resize(size_t(w) * h * 4);
            std::vector<png_bytep> rows(h);
            for (uint32_t y = 0; y < h; ++y) rows[y] = rgba.data() + size_t(y) * w * 4;
            png_read_image(png, rows.data());
            out->width = int(w);
            out->height = int(h);
            out->pixels.resize(size_t(w) * h);
            for (size_t i = 0; i < out->pixels.size(); ++i)
                out->pixels[i] = (uint32_t(rgba[i * 4 + 3]) << 24) | (uint32_t(rgba[i * 4]) << 16) |
                                 (uint32_t(rgba[i * 4 + 1]) << 8) | rgba[i * 4 + 2];
            ok = true;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return ok;
}

bool WritePngImage(const std::filesystem::path& file, const Image& image) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    std::vector<uint8_t> row(size_t(image.width) * 4);
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_IHDR(png, info, uint32_t(image.width), uint32_t(image.height), 8, PNG_COLOR_TYPE_RGBA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const uint32_t c = image.pixels[size_t(y) * image.width + x];
                row[size_t(x) * 4] = uint8_t(c >> 16);
                row[size_t(x) * 4 + 1] = uint8_t(c >> 8);
                row[size_t(x) * 4 + 2] = uint8_t(c);
                row[size_t(x) * 4 + 3] = uint8_t(c >> 24);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0 && ok;
}

namespace {
std::filesystem::path GoldenDir() {
    if (std::getenv("DF2_SOURCE_DIR")) return FixtureDir();
    return std::filesystem::path(DF2_SOURCE_ROOT) / "tests" / "fixtures";
}
}  // namespace

::testing::AssertionResult MatchesGolden(const std::string& relativePath, const uint32_t* pixels, int width,
                                         int height, int tolerance) {
    const std::filesystem::path file = GoldenDir() / relativePath;
    Image actual{width, height, std::vector<uint32_t>(pixels, pixels + size_t(width) * height)};
    if (UpdateGoldens()) {
        if (!WritePngImage(file, actual)) return ::testing::AssertionFailure() << "cannot write " << file;
        return ::testing::AssertionSuccess();
    }
    Image golden;
    if (!ReadPng(file, &golden))
        return ::testing::AssertionFailure() << "no golden image " << file << " (run with DF2_UPDATE_GOLDEN=1)";
    if (golden.width != width || golden.height != height)
        return ::testing::AssertionFailure() << "size " << width << "x" << height << " against golden "
                                             << golden.width << "x" << golden.height;
    int bad = 0;
    std::ostringstream first;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t a = actual.pixels[size_t(y) * width + x], b = golden.pixels[size_t(y) * width + x];
            for (int shift = 0; shift < 32; shift += 8) {
                const int d = std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
                if (d > tolerance) {
                    if (bad++ == 0)
                        first << "first at (" << x << ", " << y << "): " << std::hex << a << " against " << b;
                    break;
                }
            }
        }
    if (bad) {
        WritePngImage(BuildDir() / "golden-failures" / relativePath, actual);
        return ::testing::AssertionFailure() << bad << " pixels differ from " << file << "; " << first.str();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
