// Pixel formats by their Direct3D numbers: what an image file stores, named for the logs and the loaders.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

constexpr uint32_t FourCc(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8) |
           (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24);
}

// The numbers are Direct3D's, so a format written to a log reads the same as the original's.
enum class PixelFormat : uint32_t {
    Unknown = 0,
    R8G8B8 = 20,
    A8R8G8B8 = 21,
    X8R8G8B8 = 22,
    R5G6B5 = 23,
    X1R5G5B5 = 24,
    A1R5G5B5 = 25,
    A4R4G4B4 = 26,
    A8 = 28,
    X4R4G4B4 = 30,
    A8B8G8R8 = 32,
    X8B8G8R8 = 33,
    L8 = 50,
    A8L8 = 51,
    DXT1 = FourCc('D', 'X', 'T', '1'),
    DXT2 = FourCc('D', 'X', 'T', '2'),
    DXT3 = FourCc('D', 'X', 'T', '3'),
    DXT4 = FourCc('D', 'X', 'T', '4'),
    DXT5 = FourCc('D', 'X', 'T', '5'),
};

// "A8R8G8B8", "DXT5", ... ; "Unknown" for anything else.
std::string_view PixelFormatName(PixelFormat format);

// True when the format carries an alpha channel (the DXT formats count as having one).
bool PixelFormatHasAlpha(PixelFormat format);

}  // namespace platform
