// Bitmap fonts: loading, measuring, plain drawing and the letter-by-letter layout.
#include "engine/font/bitmap_font.h"

#include "engine/core/settings.h"
#include "platform/os/codepage.h"
#include "platform/os/file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

using platform::gfx::Rect;

// Turns text into quads cut from one page texture. Load reads the page and then the metrics, even
// when the page fails. For drawing, FindGlyph maps a character to a cell, AdvanceAt gives the pen
// step and DrawCell draws the rectangle from CellRect. The narrow-text methods convert their text
// and pass it on to the wide ones.
platform::Status BitmapFont::Load(const char* pagePath, const char* metricsPath) {
    const platform::Status status = LoadTexture(&page, pagePath, nullptr);
    if (metricsPath && *metricsPath) LoadMetrics(metricsPath);
    return status;
}

// Tries ReadArchiveFile first and opens the path as a file only when that returns nothing.
void BitmapFont::LoadMetrics(const char* path) {
    if (!path) return;
    std::vector<uint8_t> bytes;
    uint32_t size = 0;
    if (std::unique_ptr<uint8_t[]> stored = ReadArchiveFile(path, size)) {
        bytes.assign(stored.get(), stored.get() + size);
    } else {
        platform::File file;
        if (!file.Open(path, platform::File::Mode::Read)) return;
        // No valid file is longer than its largest count allows, so a huge file is never read whole.
        bytes.resize(size_t(std::clamp<int64_t>(file.Size(), 0, int64_t(kMaxFontMetricsBytes))));
        // Cuts the buffer to the bytes really read, so the parser can't take zero filler for glyph
        // records.
        bytes.resize(file.Read(bytes.data(), bytes.size()));
    }
    if (std::optional<FontMetrics> m = ParseFontMetrics(bytes)) metrics_ = std::move(*m);
}

// The first matching record wins. Its cell is also used as an index by AdvanceAt, which does no
// check of its own.
int BitmapFont::FindGlyph(char16_t character) const {
    const size_t n = metrics_.glyphs.size();
    for (const GlyphMetrics& g : metrics_.glyphs) {
        // A record naming a cell past the records could give no advance: it is no glyph.
        if (g.character == character && g.cell < n) return g.cell;
    }
    return kNoGlyph;
}

double BitmapFont::GetTextWidth(double scale, std::u16string_view text) const {
    double width = 0.0;
    for (char16_t c : text) {
        for (const GlyphMetrics& g : metrics_.glyphs) {
            // Must accept the same records as FindGlyph, or centred text would count characters
            // that are not drawn.
            if (g.character == c && g.cell < metrics_.glyphs.size()) {
                width += double(g.advance) * scale;
                break;
            }
        }
    }
    return width;
}

Rect BitmapFont::CellRect(int cell) const {
    // Cells run left to right, then down. With 16 cells of 32 by 32 pixels per row, cell 18 is
    // column 2, row 1: left 64, top 32, right 96, bottom 64.
    const int left = (cell % metrics_.cellsPerRow) * metrics_.cellWidth;
    const int top = (cell / metrics_.cellsPerRow) * metrics_.cellHeight;
    return {left, top, left + metrics_.cellWidth, top + metrics_.cellHeight};
}

void BitmapFont::DrawCell(int cell, double centreX, double y, double scale, int bilinear, uint32_t colour,
                          const float* cornerOffsets) {
    const Rect source = CellRect(cell);
    const float scales[2] = {float(scale), float(scale)};
    DrawSprite(page, centreX, y, 0, 1, colour, nullptr, &source, scales, nullptr, 0.0f, bilinear, cornerOffsets);
}

int BitmapFont::DrawText(std::u16string_view text, double x, double y, double scale, int bilinear, int centre,
                         uint32_t colour) {
    if (centre) x -= GetTextWidth(scale, text) / 2.0;
    if (text.empty()) return 0;
    double pen = 0.0;
    for (char16_t c : text) {
        const int cell = FindGlyph(c);
        if (cell == kNoGlyph) continue;
        const int a = AdvanceAt(cell);
        // The pen stays in unscaled pixels and is scaled here. Advances 10 and 20 at scale 2 put
        // the centres at x + 10 and x + 40.
        DrawCell(cell, x + scale * (pen + a / 2.0), y, scale, bilinear, colour, nullptr);
        pen += a;
    }
    // Skipped characters count too.
    return int(text.size());
}

void BitmapFont::LayoutGlyphs(std::u16string_view text, int x, int y, double scale, int centre,
                              std::vector<GlyphQuad>* out) const {
    if (!out) return;
    // Halved as a whole number: a width of 25.8 moves x by 12.
    if (centre) x -= int(std::trunc(GetTextWidth(scale, text))) / 2;
    double pen = 0.0;
    for (char16_t c : text) {
        const int cell = FindGlyph(c);
        if (cell == kNoGlyph) continue;
        // The pen moves before the glyph is stored, so advances 10 and 20 at scale 1 give x + 10
        // and x + 30. Unlike in DrawText, this pen is already scaled.
        pen += scale * AdvanceAt(cell);
        out->push_back({double(x) + pen, double(y), CellRect(cell)});
    }
}

namespace {

std::u16string FromCodePage(const char* text) {
    // A null pointer must not reach string_view, which would look for its length.
    return text ? platform::CodePageToUtf16(CodePage, std::string_view(text)) : std::u16string();
}

}  // namespace

double BitmapFont::GetTextWidthA(double scale, const char* text) const {
    return GetTextWidth(scale, FromCodePage(text));
}

int BitmapFont::DrawTextA(const char* text, double x, double y, double scale, int bilinear, int centre,
                          uint32_t colour) {
    return DrawText(FromCodePage(text), x, y, scale, bilinear, centre, colour);
}

void BitmapFont::DrawCounterTextA(const char* text, double x, double y, CounterTextState* state, double scale,
                                  int bilinear, int centre, uint32_t colour) {
    DrawCounterText(FromCodePage(text), x, y, state, scale, bilinear, centre, colour);
}
