// PNG encoding through libpng into memory.
#include "platform/image/png_writer.h"

#include <png.h>

#include <csetjmp>

#include "platform/image/image.h"
#include "platform/os/file.h"

namespace platform {

namespace {

// The jump lands at the setjmp in WriteImage. libpng does not allow an error handler to return to
// it.
void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// libpng calls this many times, with pieces of any length. The io pointer is the vector given to
// png_set_write_fn, so appending keeps the file's byte order.
void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A null flush callback would make libpng fall back to its own, which treats the io pointer as a
// FILE*.
void FlushNothing(png_structp) {}

// libpng reports errors by longjmp; nothing here has a destructor a jump could skip. `row` is a
// scratch line of width × 4 bytes.
bool WriteImage(png_structp png, png_infop info, std::vector<uint8_t>* out, const uint32_t* argb,
                png_uint_32 width, png_uint_32 height, png_bytep row) {
    // Returns 0 when first passed and 1 when OnPngError jumps back. It has to be armed before the
    // libpng calls below, as each of them may report an error.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, WriteToVector, FlushNothing);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < height; ++y) {
        // Widened before multiplying, so the pixel offset is not computed in 32 bits.
        const uint32_t* src = argb + static_cast<size_t>(y) * width;
        for (png_uint_32 x = 0; x < width; ++x) {
            const uint32_t p = src[x];
            // Shifts make the byte order independent of the machine: 0x80FF4020 is stored as FF 40
            // 20 80.
            row[4 * x + 0] = static_cast<png_byte>(p >> 16);
            row[4 * x + 1] = static_cast<png_byte>(p >> 8);
            row[4 * x + 2] = static_cast<png_byte>(p);
            row[4 * x + 3] = static_cast<png_byte>(p >> 24);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> EncodePng(std::span<const uint32_t> argb, int width, int height) {
    if (!ImageSizeAllowed(width, height) ||
        argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return std::nullopt;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return std::nullopt;
    }
    // Both buffers belong to this frame, below the setjmp, so an error jump leaves them intact to
    // be freed normally.
    std::vector<uint8_t> out;
    std::vector<png_byte> row(static_cast<size_t>(width) * 4);
    bool ok = WriteImage(png, info, &out, argb.data(), static_cast<png_uint_32>(width),
                         static_cast<png_uint_32>(height), row.data());
    // Runs after success and failure alike, hence before `ok` is looked at. After a failure `out`
    // may hold part of a file, which is dropped.
    png_destroy_write_struct(&png, &info);
    if (!ok) return std::nullopt;
    return out;
}

bool SavePngFile(std::string_view gamePath, std::span<const uint32_t> argb, int width, int height) {
    auto bytes = EncodePng(argb, width, height);
    // The write is reached only with a complete encoding, so a failed one never touches the file.
    return bytes && WriteFileAtomic(gamePath, *bytes);
}

}  // namespace platform
