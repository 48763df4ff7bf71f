// The diagnostic text font (frame rate, debug lines): a free TrueType font found through fontconfig
// and rasterised with FreeType at the requested cell height, or the built-in bitmap font when no
// TrueType font can be had.
#pragma once

#include "platform/gfx/device.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::gfx {

// What the game asks for: a face name, a cell height in pixels and a weight (700 bold).
struct FontDescription {
    int height = 12;
    int weight = 700;
    std::string face = "Verdana";
};

class DiagnosticFont {
public:
    // Null without a device.
    static DiagnosticFont* Create(Device* device, const FontDescription& description);

    Status Begin() { return kOk; }
    Status End() { return kOk; }
    // Draws single-byte text with its top-left corner at (x, y), unclipped by any rectangle, blended
    // with the colour's alpha over the back buffer. Returns the text's height in pixels.
    int DrawText(const char* text, int x, int y, uint32_t colour);
    bool IsTrueType() const { return trueType_; }
    const std::string& FontFile() const { return file_; }
    void Release() { delete this; }

    struct Glyph {
        int width = 0, height = 0, left = 0, top = 0, advance = 0;
        std::vector<uint8_t> coverage;
    };

private:
    DiagnosticFont() = default;
    ~DiagnosticFont() = default;
    bool LoadTrueType(const FontDescription& description);
    void LoadFallback();

    Device* device_ = nullptr;
    bool trueType_ = false;
    std::string file_;
    int lineHeight_ = 0;
    Glyph glyphs_[256];
};

namespace testing {
// Off: the font never looks for TrueType files (the built-in font is used).
void SetSystemFontsEnabled(bool enabled);
}  // namespace testing

}  // namespace platform::gfx
