// Telling the file type from its bytes and handing the image to its decoder.
#include "platform/image/image.h"

#include <cstring>

#include "platform/image/image_codecs.h"
#include "platform/os/file.h"

namespace platform {

// Picks a decoder by the leading bytes and offers probing and decoding for data in memory and for
// game files. These routes meet in ReadAny, where a null pixel pointer means a probe and a vector
// asks for the pixels as well. The file variants load their bytes through ReadImageBytes, then
// call the memory variants. A failure reason is gathered in a local string and handed to the
// caller's optional pointer by Report.
std::string_view ImageFileTypeName(ImageFileType type) {
    switch (type) {
        case ImageFileType::Dds: return "DDS";
        case ImageFileType::Tga: return "TGA";
        case ImageFileType::Bmp: return "BMP";
        case ImageFileType::Png: return "PNG";
        case ImageFileType::Jpeg: return "JPEG";
        case ImageFileType::Unknown: break;
    }
    return "Unknown";
}

bool ImageSizeAllowed(int64_t width, int64_t height) {
    // The sides are tested before the product, so the multiplication cannot overflow. 8192 × 2048
    // is exactly the pixel limit and passes; 8192 × 2049 fails although both sides are allowed.
    return width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

ImageFileType SniffImageFileType(std::span<const uint8_t> bytes) {
    auto startsWith = [&](const void* magic, size_t n) {
        // The length test comes first so that memcmp stays within short input; an empty span
        // matches nothing and ends up as Tga.
        return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
    };
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static const uint8_t kJpeg[3] = {0xFF, 0xD8, 0xFF};
    if (startsWith("DDS ", 4)) return ImageFileType::Dds;
    if (startsWith(kPng, sizeof kPng)) return ImageFileType::Png;
    if (startsWith(kJpeg, sizeof kJpeg)) return ImageFileType::Jpeg;
    if (startsWith("BM", 2)) return ImageFileType::Bmp;
    return ImageFileType::Tga;
}

namespace {

bool ReadAny(std::span<const uint8_t> bytes, ImageInfo& info, std::vector<uint32_t>* pixels,
             std::string& error) {
    switch (SniffImageFileType(bytes)) {
        case ImageFileType::Dds: return ReadDds(bytes, info, pixels, error);
        case ImageFileType::Png: return ReadPng(bytes, info, pixels, error);
        case ImageFileType::Jpeg: return ReadJpeg(bytes, info, pixels, error);
        case ImageFileType::Bmp: return ReadBmp(bytes, info, pixels, error);
        case ImageFileType::Tga:
        case ImageFileType::Unknown: break;
    }
    // Unrecognised data lands here as well, so a TGA failure may just mean the data is no image;
    // the message says so and keeps the reader's reason in brackets.
    if (!ReadTga(bytes, info, pixels, error)) {
        error = "not an image the game reads (" + error + ")";
        return false;
    }
    return true;
}

void Report(std::string* out, const std::string& error) {
    if (out) *out = error;
}

std::optional<std::vector<uint8_t>> ReadImageBytes(std::string_view gamePath, std::string& error) {
    std::optional<int64_t> size = FileSize(gamePath);
    if (!size) {
        error = "cannot open the file";
        return std::nullopt;
    }
    // The size is checked before the read, so an oversized file is never loaded into memory.
    if (*size > kMaxImageFileBytes) {
        error = "the file is too large for an image";
        return std::nullopt;
    }
    auto bytes = ReadWholeFile(gamePath);
    if (!bytes) error = "cannot read the file";
    return bytes;
}

}  // namespace

std::optional<ImageInfo> ProbeImage(std::span<const uint8_t> bytes, std::string* error) {
    ImageInfo info;
    std::string why;
    if (!ReadAny(bytes, info, nullptr, why)) {
        Report(error, why);
        return std::nullopt;
    }
    return info;
}

std::optional<Image> DecodeImage(std::span<const uint8_t> bytes, std::string* error) {
    Image image;
    std::string why;
    // On failure the local image is dropped with whatever the reader had put in it, so the caller
    // gets a complete image or none.
    if (!ReadAny(bytes, image.info, &image.pixels, why)) {
        Report(error, why);
        return std::nullopt;
    }
    return image;
}

std::optional<ImageInfo> ProbeImageFile(std::string_view gamePath, std::string* error) {
    std::string why;
    auto bytes = ReadImageBytes(gamePath, why);
    if (!bytes) {
        Report(error, why);
        return std::nullopt;
    }
    return ProbeImage(*bytes, error);
}

std::optional<Image> DecodeImageFile(std::string_view gamePath, std::string* error) {
    std::string why;
    auto bytes = ReadImageBytes(gamePath, why);
    if (!bytes) {
        Report(error, why);
        return std::nullopt;
    }
    return DecodeImage(*bytes, error);
}

}  // namespace platform
