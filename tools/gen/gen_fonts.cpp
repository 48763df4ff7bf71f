// The game's bitmap fonts, baked from DejaVu with FreeType: a page of equal cells (DDS) and the
// ".ufpt" metrics, covering printable ASCII and the Latin letters of code page 1250. There is no
// glyph for CR or LF, so texts read with their line ends draw like texts without them.
#include "gen.h"
#include "art/image.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gen {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr int kCellsPerRow = 16;

// The letters above ASCII in code page 1250, in the page's byte order.
constexpr const char* kCentralEuropeanLetters =
    "ŠŚŤŽŹšśťžźŁĄŞŻłąşĽľż"
    "ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢß"
    "ŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ";

std::u16string Characters() {
    std::u16string out;
    for (char16_t c = 0x20; c <= 0x7E; ++c) out.push_back(c);
    const std::vector<uint8_t> utf16 = Utf8ToUtf16le(kCentralEuropeanLetters, false);
    for (size_t i = 0; i + 1 < utf16.size(); i += 2) out.push_back(char16_t(utf16[i] | utf16[i + 1] << 8));
    return out;
}

struct PageSpec {
    const char* path;
    uint32_t colour;   // glyph colour (RGB)
    uint32_t outline;  // outline colour (RGB)
};

struct FontSpec {
    const char* face;
    int pixels;      // the em size
    int outline;     // outline radius in pixels
    const char* metrics;
    std::vector<PageSpec> pages;
};

// Paths as the game spells them: the loose-file lookup matches each folder name exactly first, and
// the game directory holds both "Data" and "data" trees.
const std::vector<FontSpec>& Fonts() {
    static const std::vector<FontSpec> fonts = {
        {"DejaVuSans-Bold.ttf", 22, 2, "data\\menu\\fonts\\button_font.ufpt",
         {{"data\\menu\\fonts\\button_font.dds", 0xE8C060, 0x2A1A08},
          {"data\\menu\\fonts\\button_font_dis.dds", 0x8A8A8A, 0x202020},
          {"data\\menu\\fonts\\button_font_hover.dds", 0xFFF4B0, 0x503010},
          {"data\\menu\\fonts\\button_font_pressed.dds", 0xFF9A30, 0x301000},
          {"Data\\Menu\\Fonts\\Button_Font.dds", 0xE8C060, 0x2A1A08}}},
        {"DejaVuSerif-Bold.ttf", 34, 2, "data\\menu\\fonts\\title_font.ufpt",
         {{"data\\menu\\fonts\\title_font.dds", 0xFFE27A, 0x3A1800},
          {"Data\\Menu\\Fonts\\Title_Font.dds", 0xFFE27A, 0x3A1800}}},
        {"DejaVuSans.ttf", 20, 1, "data\\menu\\fonts\\highscorefont.ufpt",
         {{"data\\menu\\fonts\\highscorefont.dds", 0xF0F0FF, 0x101830}}},
        {"DejaVuSans-Bold.ttf", 26, 2, "Data\\Game\\Interface\\Message.ufpt",
         {{"Data\\Game\\Interface\\MessageFont.dds", 0xFFF070, 0x402000}}},
        {"DejaVuSansMono-Bold.ttf", 24, 2, "data\\game\\interface\\score.ufpt",
         {{"Data\\Game\\Interface\\Font_Score.dds", 0xFFFFFF, 0x103050}}},
        {"DejaVuSansMono-Bold.ttf", 18, 1, "data\\game\\interface\\num.ufpt",
         {{"Data\\Game\\Interface\\Font_Num.dds", 0xB0F0FF, 0x002030}}},
    };
    return fonts;
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "df2gen: fonts: %s\n", what.c_str());
    std::exit(1);
}

struct Baked {
    int cellW = 0, cellH = 0, rows = 0;
    std::vector<uint8_t> fill;     // glyph coverage, page-sized
    std::vector<uint8_t> outline;  // coverage of the outline around it
    std::vector<uint16_t> advances;
};

Baked Bake(FT_Library library, const FontSpec& spec, const std::u16string& chars) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, (std::string(kFontDir) + spec.face).c_str(), 0, &face)) Fail(std::string("no ") + spec.face);
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(spec.pixels));
    Baked b;
    // Whole cells are drawn centred on the advance, so a cell must hold the widest glyph and the
    // tallest accented capital with its outline.
    b.cellW = b.cellH = (spec.pixels * 3 / 2 + 1) & ~1;
    b.rows = int((chars.size() + kCellsPerRow - 1) / kCellsPerRow);
    const int pageW = kCellsPerRow * b.cellW, pageH = b.rows * b.cellH;
    b.fill.assign(size_t(pageW) * pageH, 0);
    // The line's centre sits half a capital above the baseline.
    if (FT_Load_Char(face, 'H', FT_LOAD_RENDER)) Fail("no H");
    const int baseline = b.cellH / 2 + face->glyph->bitmap_top / 2;
    for (size_t k = 0; k < chars.size(); ++k) {
        if (FT_Load_Char(face, chars[k], FT_LOAD_RENDER)) Fail("no glyph");
        const FT_GlyphSlot g = face->glyph;
        const int advance = int(g->advance.x >> 6) + spec.outline;
        b.advances.push_back(uint16_t(advance));
        const int cellX = int(k % kCellsPerRow) * b.cellW, cellY = int(k / kCellsPerRow) * b.cellH;
        const int originX = cellX + (b.cellW - advance) / 2 + spec.outline / 2;
        for (unsigned row = 0; row < g->bitmap.rows; ++row) {
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                const int x = originX + g->bitmap_left + int(col), y = cellY + baseline - g->bitmap_top + int(row);
                if (x < cellX + spec.outline || x >= cellX + b.cellW - spec.outline || y < cellY + spec.outline ||
                    y >= cellY + b.cellH - spec.outline)
                    continue;
                b.fill[size_t(y) * pageW + x] = g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + col];
            }
        }
    }
    FT_Done_Face(face);
    // The outline: the coverage spread over a disc of the outline's radius.
    b.outline = b.fill;
    const int r = spec.outline;
    for (int y = 0; y < pageH; ++y)
        for (int x = 0; x < pageW; ++x) {
            uint8_t best = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    if (dx * dx + dy * dy > r * r + r) continue;
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= pageW || sy >= pageH) continue;
                    best = std::max(best, b.fill[size_t(sy) * pageW + sx]);
                }
            b.outline[size_t(y) * pageW + x] = best;
        }
    return b;
}

std::vector<uint32_t> Paint(const Baked& b, const PageSpec& page) {
    std::vector<uint32_t> out(b.fill.size());
    auto channel = [](uint32_t c, int shift) { return double((c >> shift) & 0xFF); };
    for (size_t i = 0; i < out.size(); ++i) {
        const double f = b.fill[i] / 255.0, o = b.outline[i] / 255.0;
        const double a = std::max(f, o);
        if (a <= 0.0) continue;
        // The glyph over its outline, as straight (not premultiplied) colour.
        const double t = f / a;
        uint32_t argb = uint32_t(std::lround(a * 255.0)) << 24;
        for (int shift : {16, 8, 0})
            argb |= uint32_t(std::lround(channel(page.outline, shift) * (1 - t) + channel(page.colour, shift) * t)) << shift;
        out[i] = argb;
    }
    return out;
}

std::vector<uint8_t> Metrics(const Baked& b, const std::u16string& chars) {
    std::vector<uint8_t> out;
    auto put16 = [&](uint32_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    put16(0x463E);
    put16(0);
    put16(uint32_t(chars.size()));
    put16(uint32_t(b.cellW));
    put16(uint32_t(b.cellH));
    put16(kCellsPerRow);
    put16(0);
    put16(0);
    for (size_t k = 0; k < chars.size(); ++k) {
        put16(uint32_t(k));
        put16(chars[k]);
        put16(b.advances[k]);
    }
    return out;
}

void GenerateFonts(const Output& out) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) Fail("FreeType does not start");
    const std::u16string chars = Characters();
    for (const FontSpec& spec : Fonts()) {
        const Baked baked = Bake(library, spec, chars);
        out.Write(spec.metrics, Metrics(baked, chars));
        for (const PageSpec& page : spec.pages)
            out.Write(page.path, art::EncodeDds({kCellsPerRow * baked.cellW, baked.rows * baked.cellH, Paint(baked, page)}));
    }
    FT_Done_FreeType(library);
}

const Step step("fonts", GenerateFonts);

}  // namespace
}  // namespace gen
