// The diagnostic text font.
#include "platform/gfx/font.h"

#include "platform/gfx/fallback_font.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/kernels.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform::gfx {

namespace {
// Each font is a table of 256 coverage bitmaps, filled once at creation and then only read while
// drawing. A FreeType face fills it when fontconfig supplies a usable file, otherwise the built-in
// rows do. Both loaders write the same fields, so the drawing loop needs no knowledge of the
// source. They start at code 32, so lower codes keep an empty glyph with no advance. Glyph offsets
// are measured from the top of the line, not from the baseline.
bool g_systemFonts = true;

// The font file fontconfig picks for the face, bold when asked.
std::string FindFontFile(const FontDescription& d) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(d.face.c_str()));
    // Fall back on a free sans face of the same build when the asked one is not installed.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    // There are only two outcomes: 600 and above asks for bold, so the default of 700 does, while
    // 500 gets regular.
    FcPatternAddInteger(pattern, FC_WEIGHT, d.weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // fontconfig expects both substitutions before a match: the first applies the configured
    // rules, the second fills in properties still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    // The path belongs to the matched pattern, so it is copied here before that pattern is
    // destroyed. An empty result means that no file was found.
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    // Nothing else in the game asks fontconfig anything: let it free its configuration.
    FcFini();
    return file;
}
}  // namespace

// The flag is read only during creation, so fonts that already exist keep their glyphs.
void testing::SetSystemFontsEnabled(bool enabled) { g_systemFonts = enabled; }

DiagnosticFont* DiagnosticFont::Create(Device* device, const FontDescription& description) {
    if (!device || testing::InjectedFaults().fontCreationFails) return nullptr;
    DiagnosticFont* font = new DiagnosticFont();
    font->device_ = device;
    // A failed TrueType load returns before any glyph is written, so the fallback always starts
    // from an untouched table.
    if (!g_systemFonts || !font->LoadTrueType(description)) font->LoadFallback();
    return font;
}

bool DiagnosticFont::LoadTrueType(const FontDescription& d) {
    const std::string file = FindFontFile(d);
    if (file.empty()) return false;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    bool ok = false;
    if (FT_New_Face(library, file.c_str(), 0, &face) == 0 && FT_IS_SCALABLE(face)) {
        // A cell height, as the game's font request means it: ascent plus descent.
        FT_Size_RequestRec request{};
        request.type = FT_SIZE_REQUEST_TYPE_CELL;
        // FreeType sizes are in 64ths of a pixel: a height of 12 becomes 768. Zero or negative
        // heights also use 12.
        request.height = FT_Long(d.height > 0 ? d.height : 12) * 64;
        if (FT_Request_Size(face, &request) == 0) {
            // Rounding up keeps a partial pixel row inside the line: 656 is 10.25 pixels and gives
            // 11.
            const int ascender = int((face->size->metrics.ascender + 63) >> 6);
            lineHeight_ = int((face->size->metrics.height + 63) >> 6);
            for (int c = 32; c < 256; ++c) {
                const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(c));
                // A character that is absent or fails to load keeps its empty glyph, so it draws
                // nothing and does not move the pen.
                if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) continue;
                const FT_GlyphSlot slot = face->glyph;
                Glyph& g = glyphs_[c];
                g.width = int(slot->bitmap.width);
                g.height = int(slot->bitmap.rows);
                g.left = slot->bitmap_left;
                // FreeType measures the bitmap's top upwards from the baseline. With an ascender
                // of 11 and a top of 9, the glyph starts 2 rows below the line's top.
                g.top = ascender - slot->bitmap_top;
                // Adding half a pixel rounds to the nearest: 416, or 6.5 pixels, gives 7.
                g.advance = int((slot->advance.x + 32) >> 6);
                g.coverage.resize(size_t(g.width) * g.height);
                // Source rows are pitch bytes apart, which can exceed the width; the copy is
                // packed and outlives the face.
                for (int y = 0; y < g.height; ++y)
                    for (int x = 0; x < g.width; ++x)
                        g.coverage[size_t(y) * g.width + x] = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
            }
            ok = true;
            trueType_ = true;
            file_ = file;
        }
    }
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}

void DiagnosticFont::LoadFallback() {
    trueType_ = false;
    file_.clear();
    // Seven rows plus two give 9, leaving one blank row above the glyph and one below.
    lineHeight_ = fallback::kGlyphHeight + 2;
    for (int c = 32; c < 256; ++c) {
        Glyph& g = glyphs_[c];
        const uint8_t* rows = fallback::Glyph(static_cast<unsigned char>(c));
        g.width = fallback::kGlyphWidth;
        g.height = fallback::kGlyphHeight;
        g.left = 0;
        g.top = 1;
        g.advance = fallback::kAdvance;
        g.coverage.assign(size_t(g.width) * g.height, 0);
        // Bit 4 is column 0, so a row of 0x11 lights columns 0 and 4.
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (rows[y] & (0x10 >> x)) g.coverage[size_t(y) * g.width + x] = 255;
    }
}

int DiagnosticFont::DrawText(const char* text, int x, int y, uint32_t colour) {
    if (!text || !device_ || device_->TestCooperativeLevel() != CooperativeLevel::Ok) return 0;
    raster::Target t = device_->Target();
    const uint32_t alpha = colour >> 24;
    int penX = x, penY = y;
    // Unsigned bytes keep codes above 127 as valid table indices instead of negative ones.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p == '\n') {
            penX = x;
            penY += lineHeight_;
            continue;
        }
        const Glyph& g = glyphs_[*p];
        for (int gy = 0; gy < g.height; ++gy) {
            const int py = penY + g.top + gy;
            if (py < 0 || py >= t.height) continue;
            for (int gx = 0; gx < g.width; ++gx) {
                const int px = penX + g.left + gx;
                if (px < 0 || px >= t.width) continue;
                // Coverage scales the colour's alpha: 128 with an alpha of 128 gives 64.
                const uint32_t a = kernels::Div255(g.coverage[size_t(gy) * g.width + gx] * alpha);
                if (a == 0) continue;
                const uint32_t src = (a << 24) | (colour & 0x00FFFFFFu);
                uint32_t* dst = t.pixels + size_t(py) * t.width + px;
                kernels::Portable().blendSrcAlpha(dst, &src, 1);
                // Requantising after each blend keeps the stored pixel to values a 16-bit target
                // can hold.
                if (t.rgb565) kernels::Portable().quantise565(dst, 1);
            }
        }
        penX += g.advance;
    }
    // The last line counts in full, even when empty: "a\nb" with 9-pixel lines returns 18.
    return penY + lineHeight_ - y;
}

}  // namespace platform::gfx
