// JPEG images through libjpeg: colour, grey and CMYK decoded to opaque ARGB.
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstring>

#include "platform/image/image_codecs.h"

namespace platform {

namespace {

// A hostile progressive file can hold thousands of tiny scans, each costing a pass over the image.
constexpr int kMaxScans = 500;
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

// libjpeg reports errors through error_exit, which must not return: it jumps back here. The
// functions holding a jump point keep no C++ objects whose destructors a jump would skip.
struct JpegErrors {
    jpeg_error_mgr base;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnJpegError(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnJpegMessage(j_common_ptr cinfo, int level) {
    // Data that ends early is padded by libjpeg with a warning; a cut-off file is refused instead.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) OnJpegError(cinfo);
}

void OnJpegProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->is_decompressor && d->input_scan_number > kMaxScans) {
        std::strcpy(reinterpret_cast<JpegErrors*>(cinfo->err)->message, "too many JPEG scans");
        std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
    }
}

struct JpegHeader {
    JDIMENSION width = 0, height = 0;
    PixelFormat format = PixelFormat::Unknown;
    bool cmyk = false, invertedCmyk = false;
};

bool ReadHeader(jpeg_decompress_struct& cinfo, JpegErrors& errors, JpegHeader& out) {
    if (setjmp(errors.jump)) return false;
    jpeg_read_header(&cinfo, TRUE);
    out.width = cinfo.image_width;
    out.height = cinfo.image_height;
    out.format = cinfo.jpeg_color_space == JCS_GRAYSCALE ? PixelFormat::L8 : PixelFormat::X8R8G8B8;
    out.cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // Adobe's writers store CMYK inverted and say so with their marker.
    out.invertedCmyk = out.cmyk && cinfo.saw_Adobe_marker;
    return true;
}

// Decodes into `pixels` (width × height values) and `row`, a scratch line of width × 4 bytes.
bool ReadScanlines(jpeg_decompress_struct& cinfo, JpegErrors& errors, const JpegHeader& header,
                   uint32_t* pixels, uint8_t* row) {
    if (setjmp(errors.jump)) return false;
    cinfo.out_color_space = header.cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width != header.width || cinfo.output_height != header.height ||
        cinfo.output_components != 4) {
        std::strcpy(errors.message, "unexpected JPEG output layout");
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        const size_t y = cinfo.output_scanline;
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(&cinfo, rows, 1) != 1) {
            std::strcpy(errors.message, "truncated JPEG file");
            return false;
        }
        uint32_t* out = pixels + y * header.width;
        for (JDIMENSION x = 0; x < header.width; ++x) {
            const uint8_t* p = row + 4 * x;
            if (header.cmyk) {
                uint32_t c = p[0], m = p[1], ye = p[2], k = p[3];
                if (!header.invertedCmyk) {
                    c = 255 - c, m = 255 - m, ye = 255 - ye, k = 255 - k;
                }
                // Here the values are "how much is left": 255 means no ink.
                const uint32_t r = c * k / 255, g = m * k / 255, b = ye * k / 255;
                out[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
            } else {
                out[x] = 0xFF000000u | (static_cast<uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0];
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

}  // namespace

bool ReadJpeg(std::span<const uint8_t> bytes, ImageInfo& info, std::vector<uint32_t>* pixels,
              std::string& error) {
    if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) {
        error = "not a JPEG file";
        return false;
    }
    jpeg_decompress_struct cinfo;
    JpegErrors errors;
    std::memset(&cinfo, 0, sizeof cinfo);
    errors.message[0] = '\0';
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    errors.base.emit_message = OnJpegMessage;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = OnJpegProgress;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        error = "cannot start the JPEG decoder";
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &progress;
    cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));

    JpegHeader header;
    bool ok = ReadHeader(cinfo, errors, header);
    if (ok && !ImageSizeAllowed(header.width, header.height)) {
        std::strcpy(errors.message, "JPEG image size out of range");
        ok = false;
    }
    if (ok) {
        info.width = static_cast<int>(header.width);
        info.height = static_cast<int>(header.height);
        info.format = header.format;
        info.fileType = ImageFileType::Jpeg;
    }
    if (ok && pixels) {
        pixels->assign(static_cast<size_t>(header.width) * header.height, 0);
        std::vector<uint8_t> row(static_cast<size_t>(header.width) * 4);
        ok = ReadScanlines(cinfo, errors, header, pixels->data(), row.data());
        if (!ok) pixels->clear();
    }
    jpeg_destroy_decompress(&cinfo);
    if (!ok) error = errors.message[0] ? errors.message : "damaged JPEG file";
    return ok;
}

}  // namespace platform
