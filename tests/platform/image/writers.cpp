// PNG and JPEG test images written through libpng and libjpeg with exactly the layouts asked for.
#include "writers.h"

#include <png.h>
#include <jpeglib.h>

#include <csetjmp>
#include <stdexcept>

namespace imagetest {

namespace {

// Encodes test images in memory. MakePng hands libpng its output vector as the io pointer, and
// this callback appends each piece to it; MakeJpeg lets libjpeg allocate a buffer and copies that
// into the result. Both pass the caller's samples by pointer, so these must stay alive during the
// call.
void PngWrite(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
// Nothing to flush: PngWrite has already put the bytes in the vector.
void PngFlush(png_structp) {}

}  // namespace

Bytes MakePng(const PngSpec& s) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports a fatal error by jumping back here, so the caller sees a failure as an empty
    // vector.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    png_set_IHDR(png, info, s.width, s.height, s.bitDepth, s.colourType,
                 s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    for (uint32_t c : s.palette)
        palette.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_color_16 key{};
    // Zero is a valid key, black, which is why a negative value stands for none.
    if (s.greyKey >= 0) key.gray = static_cast<png_uint_16>(s.greyKey);
    if (!s.paletteAlpha.empty() || s.greyKey >= 0)
        png_set_tRNS(png, info, s.paletteAlpha.empty() ? nullptr : s.paletteAlpha.data(),
                     static_cast<int>(s.paletteAlpha.size()), s.greyKey >= 0 ? &key : nullptr);
    std::vector<png_bytep> rows;
    for (const Bytes& r : s.rows) rows.push_back(const_cast<png_bytep>(r.data()));
    png_set_rows(png, info, rows.data());
    // The identity transform leaves rows alone, so they must already be packed for the bit depth.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes MakeJpeg(int width, int height, bool grey, std::span<const uint8_t> samples, int quality,
               bool progressive) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // Set before jpeg_create_compress, which may already report errors through it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = width;
    c.image_height = height;
    c.input_components = grey ? 1 : 3;
    // jpeg_set_defaults derives the file's colour space from this, so it must come first.
    c.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    if (progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    const size_t stride = static_cast<size_t>(width) * c.input_components;
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + stride * c.next_scanline);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    // mem and size are final only after jpeg_finish_compress. The buffer was allocated by libjpeg
    // and remains ours to free.
    Bytes out(mem, mem + size);
    jpeg_destroy_compress(&c);
    free(mem);
    return out;
}

}  // namespace imagetest
