// Every font of the demo game directory loads without a box and covers what the texts need.
#include "engine/core/settings.h"
#include "engine/font/bitmap_font.h"

#include "engine/renderer/renderer.h"
#include "platform/gfx/font.h"
#include "platform/os/message_box.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// Starts the renderer in a window, then loads every page and metrics pair of the table into a
// fresh font. Each font must have glyphs for printable ASCII and a set of Central European
// letters, and a cell grid that fits its page. The renderer is started before the first load and
// cleaned up after the textures of the last font are released.
struct FontFiles {
    const char* page;
    const char* metrics;
};

// Several pages share one metrics file, so the button states must have the same cell layout. Some
// pages are listed twice in different letter case, and both spellings have to load.
const FontFiles kDemoFonts[] = {
    {"data\\menu\\fonts\\button_font.dds", "data\\menu\\fonts\\button_font.ufpt"},
    {"data\\menu\\fonts\\button_font_dis.dds", "data\\menu\\fonts\\button_font.ufpt"},
    {"data\\menu\\fonts\\button_font_hover.dds", "data\\menu\\fonts\\button_font.ufpt"},
    {"data\\menu\\fonts\\button_font_pressed.dds", "data\\menu\\fonts\\button_font.ufpt"},
    {"Data\\Menu\\Fonts\\Button_Font.dds", "data\\menu\\fonts\\button_font.ufpt"},
    {"data\\menu\\fonts\\title_font.dds", "data\\menu\\fonts\\title_font.ufpt"},
    {"Data\\Menu\\Fonts\\Title_Font.dds", "data\\menu\\fonts\\title_font.ufpt"},
    {"data\\menu\\fonts\\highscorefont.dds", "data\\menu\\fonts\\highscorefont.ufpt"},
    {"Data\\Game\\Interface\\MessageFont.dds", "Data\\Game\\Interface\\Message.ufpt"},
    {"Data\\Game\\Interface\\Font_Score.dds", "data\\game\\interface\\score.ufpt"},
    {"Data\\Game\\Interface\\Font_Num.dds", "data\\game\\interface\\num.ufpt"},
};

TEST(DemoFonts, EveryFontLoadsWithoutABoxAndCoversAsciiAndCentralEuropeanLetters) {
    testsupport::ScopedCwd cwd(testsupport::GameDir());
    // InitD3D reads this global, so it must be set before the call.
    FullScreen = 0;
    // The frame-rate font is never drawn here: the built-in one keeps the tests off the installed fonts.
    platform::gfx::testing::SetSystemFontsEnabled(false);
    ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
    // Cleared after the renderer is up, so the check after the loop counts just the boxes that
    // loading fonts has raised.
    platform::ClearRecordedMessageBoxes();
    for (const FontFiles& f : kDemoFonts) {
        BitmapFont font;
        ASSERT_EQ(font.Load(f.page, f.metrics), 0) << f.page;
        const FontMetrics& m = font.Metrics();
        ASSERT_FALSE(m.glyphs.empty()) << f.metrics;
        for (char16_t c = 0x20; c <= 0x7E; ++c) EXPECT_NE(font.FindGlyph(c), kNoGlyph) << f.metrics << " " << int(c);
        for (char16_t c : std::u16string(u"ŘřŽžŠšČčŁłŐőÝýßĄą")) EXPECT_NE(font.FindGlyph(c), kNoGlyph) << f.metrics;
        EXPECT_EQ(font.FindGlyph(u'\r'), kNoGlyph);
        EXPECT_EQ(font.FindGlyph(u'\n'), kNoGlyph);
        // Every cell lies on the page.
        const int rows = int((m.glyphs.size() + m.cellsPerRow - 1) / m.cellsPerRow);
        // The row count is rounded up so that a partly filled last row counts as a whole one: 17
        // glyphs at 16 per row give (17 + 15) / 16 = 2.
        EXPECT_LE(m.cellsPerRow * m.cellWidth, font.page.width) << f.page;
        EXPECT_LE(rows * m.cellHeight, font.page.height) << f.page;
        // Line ends have no glyph and must add no width, since texts read from files can carry
        // them.
        EXPECT_DOUBLE_EQ(font.GetTextWidth(1.0, u"Level 12\r\n"), font.GetTextWidth(1.0, u"Level 12"));
        // The test gives up the page's texture itself, while the device is still there.
        font.page.texture->Release();
    }
    EXPECT_TRUE(platform::RecordedMessageBoxes().empty());
    MainRenderer.Cleanup();
}

}  // namespace
