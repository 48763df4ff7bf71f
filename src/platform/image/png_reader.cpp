// PNG images through libpng: palettes, grey, 16-bit samples and transparency expanded to ARGB.
#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>

#include "platform/image/image_codecs.h"

namespace platform {

namespace {

// libpng reports errors by longjmp; the functions that call into it hold no C++ objects whose
// destructors a jump would skip, and every buffer it writes to is owned by the caller.
struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t pos;
    char message[128];
};

void OnPngError(png_structp png, png_const_charp message) {
    auto* src = static_cast<PngSource*>(png_get_error_ptr(png));
    std::strncpy(src->message, message ? message : "damaged PNG file", sizeof src->message - 1);
    src->message[sizeof src->message - 1] = '\0';
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > src->size - src->pos) png_error(png, "truncated PNG file");
    std::memcpy(out, src->data + src->pos, length);
    src->pos += length;
}

struct PngHeader {
    png_uint_32 width = 0, height = 0;
    PixelFormat format = PixelFormat::Unknown;
};

// Reads up to the first image data and sets the expansion to B, G, R, A bytes per pixel.
bool ReadHeader(png_structp png, png_infop info, PngHeader& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, png_get_error_ptr(png), ReadFromMemory);
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    // Text, profiles and other side chunks are no use to us; keep what they may take small.
    png_set_chunk_malloc_max(png, 8 * 1024 * 1024);
    png_read_info(png, info);
    int bitDepth, colourType, interlace;
    png_get_IHDR(png, info, &out.width, &out.height, &bitDepth, &colourType, &interlace, nullptr,
                 nullptr);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY:
            out.format = transparency ? PixelFormat::A8L8 : PixelFormat::L8;
            break;
        case PNG_COLOR_TYPE_GRAY_ALPHA: out.format = PixelFormat::A8L8; break;
        case PNG_COLOR_TYPE_RGB_ALPHA: out.format = PixelFormat::A8R8G8B8; break;
        default: out.format = transparency ? PixelFormat::A8R8G8B8 : PixelFormat::R8G8B8; break;
    }
    if (!ImageSizeAllowed(out.width, out.height)) return true;  // the caller refuses it
    png_set_expand(png);  // palette to RGB, low-bit grey to 8 bits, tRNS to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(out.width) * 4)
        png_error(png, "unexpected PNG row layout");
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

}  // namespace

bool ReadPng(std::span<const uint8_t> bytes, ImageInfo& info, std::vector<uint32_t>* pixels,
             std::string& error) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    PngSource src{bytes.data(), bytes.size(), 0, {}};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, OnPngError, OnPngWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop pngInfo = png_create_info_struct(png);
    if (!pngInfo) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    PngHeader header;
    bool ok = ReadHeader(png, pngInfo, header);
    if (ok && !ImageSizeAllowed(header.width, header.height)) {
        std::strcpy(src.message, "PNG image size out of range");
        ok = false;
    }
    if (ok) {
        info.width = static_cast<int>(header.width);
        info.height = static_cast<int>(header.height);
        info.format = header.format;
        info.fileType = ImageFileType::Png;
    }
    if (ok && pixels) {
        pixels->assign(static_cast<size_t>(header.width) * header.height, 0);
        std::vector<png_bytep> rows(header.height);
        for (png_uint_32 y = 0; y < header.height; ++y)
            rows[y] = reinterpret_cast<png_bytep>(pixels->data() + static_cast<size_t>(y) * header.width);
        ok = ReadRows(png, rows.data());
        if (!ok) {
            pixels->clear();
        } else if constexpr (std::endian::native == std::endian::big) {
            // The rows hold B, G, R, A bytes: a little-endian 0xAARRGGBB.
            for (uint32_t& p : *pixels)
                p = (p >> 24) | ((p >> 8) & 0xFF00) | ((p << 8) & 0xFF0000) | (p << 24);
        }
    }
    png_destroy_read_struct(&png, &pngInfo, nullptr);
    if (!ok) error = src.message[0] ? src.message : "damaged PNG file";
    return ok;
}

}  // namespace platform
