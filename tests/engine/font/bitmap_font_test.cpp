// Bitmap font drawing: glyph placement, centring, skipped characters, the layout of single letters
// and the rolling counter, on the headless device.
#include "engine/core/settings.h"
#include "engine/font/bitmap_font.h"

#include "engine/core/timer.h"
#include "engine/renderer/renderer.h"
#include "platform/gfx/font.h"
#include "platform/image/png_writer.h"
#include "support/test_support.h"
#include "ufpt_writer.h"

#include <gtest/gtest.h>

namespace {

// Cells of 10 by 10, four to a row; each cell one solid colour.
uint32_t CellColour(int cell) { return 0xFF000000u | uint32_t(0x30 + cell * 0x20) << 16 | 0x8000u | uint32_t(cell); }

struct FontDrawing : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd{dir.path()};
    BitmapFont font;

    void SetUp() override {
        FullScreen = 0;
        // The frame-rate font is never drawn here: the built-in one keeps the tests off the installed fonts.
        platform::gfx::testing::SetSystemFontsEnabled(false);
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
        std::vector<uint32_t> page(40 * 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) page[size_t(y) * 40 + x] = CellColour(y / 10 * 4 + x / 10);
        ASSERT_TRUE(platform::SavePngFile("page.png", page, 40, 40));
        testsupport::WriteBytes(dir.path() / "f.ufpt",
                                testsupport::Ufpt(10, 10, 4,
                                                  {{0, u'A', 10}, {1, u'B', 6}, {2, u'1', 10}, {3, u'2', 10},
                                                   {4, u'3', 10}, {5, u'W', 101}, {6, u'\u0159', 8}}));
        ASSERT_EQ(font.Load("page.png", "f.ufpt"), 0);
        Clear();
    }
    void TearDown() override {
        if (font.page.texture) font.page.texture->Release();
        MainRenderer.Cleanup();
    }
    void Clear() { font.Clear(0xFF000000u); }
    uint32_t Px(int x, int y) const { return pd3dDevice->BackBufferPixel(x, y); }
    std::vector<uint32_t> Frame() const {
        return std::vector<uint32_t>(pd3dDevice->BackBuffer(), pd3dDevice->BackBuffer() + 800 * 600);
    }
};

TEST_F(FontDrawing, MeasuringAddsTheAdvancesOfCharactersWithGlyphs) {
    EXPECT_DOUBLE_EQ(font.GetTextWidth(1.0, u"AB"), 16.0);
    EXPECT_DOUBLE_EQ(font.GetTextWidth(1.5, u"AB?B"), 33.0);
    EXPECT_DOUBLE_EQ(font.GetTextWidth(1.0, u"AB\r\n"), 16.0);
    EXPECT_DOUBLE_EQ(font.GetTextWidth(2.0, u"?!\r\n"), 0.0);
    EXPECT_DOUBLE_EQ(font.GetTextWidthA(1.0, "A\xF8"), 18.0);  // r with caron in the default code page
    EXPECT_EQ(font.FindGlyph(u'3'), 4);
    EXPECT_EQ(font.FindGlyph(u'a'), kNoGlyph);
}

TEST_F(FontDrawing, EachGlyphIsItsCellCentredOnItsAdvance) {
    EXPECT_EQ(font.DrawText(u"AB", 100, 50, 1.0, 0, 0, 0xFFFFFFFFu), 2);
    // A centred at 105: columns 100-109; B centred at 113 covers 108-117 over A's right edge.
    EXPECT_EQ(Px(100, 45), CellColour(0));
    EXPECT_EQ(Px(107, 54), CellColour(0));
    EXPECT_EQ(Px(108, 50), CellColour(1));
    EXPECT_EQ(Px(117, 54), CellColour(1));
    EXPECT_EQ(Px(99, 50), 0xFF000000u);
    EXPECT_EQ(Px(118, 50), 0xFF000000u);
    EXPECT_EQ(Px(105, 44), 0xFF000000u);
    EXPECT_EQ(Px(105, 55), 0xFF000000u);
}

TEST_F(FontDrawing, CharactersWithoutGlyphsAreSkipped) {
    font.DrawText(u"AB", 100, 50, 1.0, 0, 0, 0xFFFFFFFFu);
    const auto plain = Frame();
    Clear();
    EXPECT_EQ(font.DrawText(u"A?B\r\n", 100, 50, 1.0, 0, 0, 0xFFFFFFFFu), 5);
    EXPECT_EQ(Frame(), plain);
    Clear();
    const uint32_t before = pd3dDevice->DrawCalls();
    EXPECT_EQ(font.DrawText(u"xyz", 100, 50, 1.0, 0, 1, 0xFFFFFFFFu), 3);
    EXPECT_EQ(font.DrawText(u"", 100, 50, 1.0, 0, 1, 0xFFFFFFFFu), 0);
    EXPECT_EQ(pd3dDevice->DrawCalls(), before);
}

TEST_F(FontDrawing, CentringHalvesTheWidthExactlyWhenDrawingAndInWholePixelsInTheLayout) {
    // Width 101 at 400: the text starts at 349.5, so the glyph's centre is at 400.
    font.DrawText(u"W", 400, 300, 1.0, 0, 1, 0xFFFFFFFFu);
    EXPECT_EQ(Px(395, 300), CellColour(5));
    EXPECT_EQ(Px(404, 300), CellColour(5));
    EXPECT_EQ(Px(394, 300), 0xFF000000u);
    std::vector<GlyphQuad> quads;
    font.LayoutGlyphs(u"W", 400, 300, 1.0, 1, &quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_DOUBLE_EQ(quads[0].x, 350.0 + 101.0);
}

TEST_F(FontDrawing, LayoutGivesTheRightEndOfEachAdvanceAndTheCell) {
    std::vector<GlyphQuad> quads;
    font.LayoutGlyphs(u"A?B3", 100, 50, 2.0, 0, &quads);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_DOUBLE_EQ(quads[0].x, 120.0);
    EXPECT_DOUBLE_EQ(quads[1].x, 132.0);
    EXPECT_DOUBLE_EQ(quads[2].x, 152.0);
    for (const GlyphQuad& q : quads) EXPECT_DOUBLE_EQ(q.y, 50.0);
    EXPECT_EQ(quads[1].source.left, 10);
    EXPECT_EQ(quads[1].source.right, 20);
    EXPECT_EQ(quads[2].source.left, 0);
    EXPECT_EQ(quads[2].source.top, 10);
    EXPECT_EQ(quads[2].source.bottom, 20);
}

TEST_F(FontDrawing, CounterRollsOnlyTheChangedCharactersOncePerPeriod) {
    GameFrameTime = 1.0;
    CounterTextState state;
    state.speed = 0.5;
    struct Step {
        const char16_t* text;
        uint32_t draws;
        size_t snapshots;
        double progress;
    };
    const Step steps[] = {
        {u"12", 2, 2, 0.5}, {u"12", 2, 2, 1.0},
        // A change within a period shows at the start of the next one.
        {u"13", 2, 1, 0.0}, {u"13", 3, 2, 0.5}, {u"13", 3, 2, 1.0}, {u"13", 3, 1, 0.0},
        {u"13", 2, 2, 0.5}, {u"13", 2, 2, 1.0}, {u"13", 2, 1, 0.0},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        Clear();
        const uint32_t before = pd3dDevice->DrawCalls();
        font.DrawCounterText(steps[i].text, 100, 50, &state, 1.0, 0, 0, 0xFFFFFFFFu);
        EXPECT_EQ(pd3dDevice->DrawCalls() - before, steps[i].draws) << i;
        EXPECT_EQ(state.snapshots.size(), steps[i].snapshots) << i;
        EXPECT_DOUBLE_EQ(state.progress, steps[i].progress) << i;
        if (i == 2) {
            EXPECT_EQ(Px(112, 50), CellColour(3)) << "the snapshot's character is drawn";
        }
        if (i == 4) {
            // Half-way: the old 2 holds the top half of the cell, the new 3 the bottom half.
            EXPECT_EQ(Px(112, 46), CellColour(3));
            EXPECT_EQ(Px(112, 53), CellColour(4));
            EXPECT_EQ(Px(102, 46), CellColour(2));
        }
    }
}

}  // namespace
