// Names and properties of the pixel formats.
#include "platform/image/pixel_format.h"

namespace platform {

// Answers two questions about a pixel format with plain switches: its name as text, and whether it
// can carry alpha. A number outside the enumeration, which a cast can produce, is named "Unknown"
// and counts as having no alpha.
std::string_view PixelFormatName(PixelFormat format) {
    switch (format) {
        case PixelFormat::R8G8B8: return "R8G8B8";
        case PixelFormat::A8R8G8B8: return "A8R8G8B8";
        case PixelFormat::X8R8G8B8: return "X8R8G8B8";
        case PixelFormat::R5G6B5: return "R5G6B5";
        case PixelFormat::X1R5G5B5: return "X1R5G5B5";
        case PixelFormat::A1R5G5B5: return "A1R5G5B5";
        case PixelFormat::A4R4G4B4: return "A4R4G4B4";
        case PixelFormat::A8: return "A8";
        case PixelFormat::X4R4G4B4: return "X4R4G4B4";
        case PixelFormat::A8B8G8R8: return "A8B8G8R8";
        case PixelFormat::X8B8G8R8: return "X8B8G8R8";
        case PixelFormat::L8: return "L8";
        case PixelFormat::A8L8: return "A8L8";
        case PixelFormat::DXT1: return "DXT1";
        case PixelFormat::DXT2: return "DXT2";
        case PixelFormat::DXT3: return "DXT3";
        case PixelFormat::DXT4: return "DXT4";
        case PixelFormat::DXT5: return "DXT5";
        case PixelFormat::Unknown: break;
    }
    return "Unknown";
}

// A format added to the enumeration falls into the default and reports false until it is listed
// here.
bool PixelFormatHasAlpha(PixelFormat format) {
    switch (format) {
        case PixelFormat::A8R8G8B8:
        case PixelFormat::A1R5G5B5:
        case PixelFormat::A4R4G4B4:
        case PixelFormat::A8:
        case PixelFormat::A8B8G8R8:
        case PixelFormat::A8L8:
        // DXT1 belongs here because its blocks can hold fully transparent texels; true means that
        // alpha is possible, not that a given image uses it.
        case PixelFormat::DXT1:
        case PixelFormat::DXT2:
        case PixelFormat::DXT3:
        case PixelFormat::DXT4:
        case PixelFormat::DXT5:
            return true;
        default:
            return false;
    }
}

}  // namespace platform
