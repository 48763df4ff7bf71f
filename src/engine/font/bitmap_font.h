// Text drawn from a page of equal cells with per-glyph advances: plain, measured, laid out letter
// by letter, and the rolling counter. A character without a glyph is skipped everywhere.
#pragma once

#include "engine/drawable/drawable.h"
#include "engine/font/font_metrics.h"
#include "platform/gfx/types.h"
#include "platform/os/status.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The cell FindGlyph gives for a character the font has no glyph for.
inline constexpr int kNoGlyph = 1000;

// One laid-out glyph: x is the right end of its advance, y the line's centre.
struct GlyphQuad {
    double x = 0.0;
    double y = 0.0;
    platform::gfx::Rect source;
};

// One rolling counter's memory, owned by whoever draws the counter. The caller sets the speed
// (progress per time unit); a fresh state has no snapshots.
struct CounterTextState {
    double speed = 0.0;
    double progress = 0.0;
    std::vector<std::u16string> snapshots;  // texts drawn, newest last
};

class BitmapFont : public Drawable {
public:
    BitmapFont() = default;
    // The glyph list goes with the font; the page texture is released by the owner.
    ~BitmapFont() = default;

    // The page through the texture loader (its failure shows the loader's box), then the metrics
    // when a path is given. Returns the page's load result.
    platform::Status Load(const char* pagePath, const char* metricsPath);
    // Replaces the metrics only with a valid file; a missing file or a wrong magic changes nothing.
    void LoadMetrics(const char* path);

    // The cell of the first usable record for the character, or kNoGlyph.
    int FindGlyph(char16_t character) const;
    double GetTextWidth(double scale, std::u16string_view text) const;
    // Each glyph is the whole cell centred on the middle of its advance; y is the line's centre.
    // Returns the length of the text.
    int DrawText(std::u16string_view text, double x, double y, double scale, int bilinear, int centre,
                 uint32_t colour);
    // Characters that differ from the previous snapshot roll from the old glyph to the new one.
    void DrawCounterText(std::u16string_view text, double x, double y, CounterTextState* state, double scale,
                         int bilinear, int centre, uint32_t colour);
    void LayoutGlyphs(std::u16string_view text, int x, int y, double scale, int centre,
                      std::vector<GlyphQuad>* out) const;

    // The same for narrow text in the system's code page.
    double GetTextWidthA(double scale, const char* text) const;
    int DrawTextA(const char* text, double x, double y, double scale, int bilinear, int centre, uint32_t colour);
    void DrawCounterTextA(const char* text, double x, double y, CounterTextState* state, double scale, int bilinear,
                          int centre, uint32_t colour);

    TextureRecord page;
    const FontMetrics& Metrics() const { return metrics_; }

private:
    // The source rectangle of a cell on the page.
    platform::gfx::Rect CellRect(int cell) const;
    // The advance of the record at a cell's index (every cell FindGlyph gives has one).
    int AdvanceAt(int cell) const { return metrics_.glyphs[size_t(cell)].advance; }
    void DrawCell(int cell, double centreX, double y, double scale, int bilinear, uint32_t colour,
                  const float* cornerOffsets);

    FontMetrics metrics_;
};
