// Feeds arbitrary font metrics to the bitmap font, then measures, lays out and draws with them.
#include "engine/font/bitmap_font.h"
#include "support/fuzz_file.h"

#include <vector>

// Writes the input to the scratch file, loads it as font metrics, then lays out, measures and
// draws two texts, trapping on a quad whose width is not the cell width or on a negative text
// width.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = (fuzzsupport::ScratchFolder() / "font.ufpt").string();
    fuzzsupport::WriteInput(file, data, size);
    BitmapFont font;
    font.LoadMetrics(file.c_str());
    const std::u16string text = u"Score 0123 \u0159\u017E\r\n\xFFFF";
    std::u16string every;
    // The second text holds the character of each glyph the metrics define, and is empty when
    // there are none.
    for (const GlyphMetrics& g : font.Metrics().glyphs) every.push_back(g.character);
    for (const std::u16string& t : {text, every}) {
        std::vector<GlyphQuad> quads;
        font.LayoutGlyphs(t, 400, 300, 1.5, 1, &quads);
        for (const GlyphQuad& q : quads)
            if (q.source.right - q.source.left != font.Metrics().cellWidth) __builtin_trap();
        if (font.GetTextWidth(1.0, t) < 0.0) __builtin_trap();
        font.DrawText(t, 10, 10, 1.0, 0, 1, 0xFFFFFFFFu);
        CounterTextState state;
        state.speed = 1.0;
        font.DrawCounterText(t, 10, 10, &state, 1.0, 0, 1, 0xFFFFFFFFu);
        // Shares the state of the call above but passes a text one character longer.
        font.DrawCounterText(u"x" + t, 10, 10, &state, 1.0, 0, 1, 0xFFFFFFFFu);
    }
    return 0;
}
