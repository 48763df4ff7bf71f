// The diagnostic font and the presentation of frames.
#include "gfx_test_util.h"

#include "platform/gfx/font.h"
#include "platform/os/automation.h"
#include "platform/os/clock.h"
#include "platform/window/display.h"
#include "support/golden.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace gfxtest;

namespace {

// Checks text drawing and frame presentation by reading back pixels, counters and the clock. The
// font tests draw in a colour the black frame does not hold, then CountColour scans half-open
// rectangles, x1 and y1 excluded, to show where text landed and where it did not. The display
// tests follow a frame from Present to the kept copy, the PNG file and the virtual clock. Font
// availability and the clock are shared by the whole process, so the tests that switch them also
// switch them back.
int CountColour(const Device* d, uint32_t colour, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += d->BackBufferPixel(x, y) == colour;
    return n;
}

TEST(DiagnosticFont, TrueTypeTextLandsBelowAndRightOfItsCorner) {
    Device* d = MakeDevice();
    DiagnosticFont* font = DiagnosticFont::Create(d, {12, 700, "Verdana"});
    ASSERT_NE(font, nullptr);
    if (!font->IsTrueType()) GTEST_SKIP() << "no TrueType font installed";
    const int height = font->DrawText("60.", 100, 200, 0xFFFF0000u);
    EXPECT_GE(height, 11);
    EXPECT_LE(height, 16);
    EXPECT_GT(CountColour(d, 0xFFFF0000u, 100, 200, 130, 216), 10);
    // Everything above row 200 and the strip to the left of column 100 must still be black, so a
    // glyph that starts too high or too far left fails even when enough red pixels were counted.
    EXPECT_EQ(CountColour(d, 0xFF000000u, 0, 0, 800, 200), 800 * 200);
    EXPECT_EQ(CountColour(d, 0xFF000000u, 0, 200, 100, 216), 100 * 16);
    font->Release();
    d->Release();
}

TEST(DiagnosticFont, BuiltInFontDrawsWithoutSystemFonts) {
    // The switch has to come before Create, so that the request for Verdana ends in the built-in
    // glyphs.
    platform::gfx::testing::SetSystemFontsEnabled(false);
    Device* d = MakeDevice();
    DiagnosticFont* font = DiagnosticFont::Create(d, {12, 700, "Verdana"});
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->IsTrueType());
    font->DrawText("1", 10, 10, 0xFF00FF00u);
    // The "1": its stem is column 2 of the glyph, rows 1 to 7 below the corner.
    for (int y = 11; y < 18; ++y) EXPECT_EQ(d->BackBufferPixel(12, y), 0xFF00FF00u) << y;
    // Seven of the ten pixels are the stem checked above. Three are left for the rest of the
    // digit, and a stray pixel anywhere in the frame breaks the total.
    EXPECT_EQ(CountColour(d, 0xFF00FF00u, 0, 0, 800, 600), 10);
    platform::gfx::testing::SetSystemFontsEnabled(true);
    font->Release();
    d->Release();
    EXPECT_EQ(DiagnosticFont::Create(nullptr, {}), nullptr);
}

TEST(Display, HeadlessPresentKeepsTheFrameAndWritesPng) {
    Device* d = MakeDevice();
    d->Clear(0xFF336699u);
    DrawRect(d, nullptr, 9.5f, 9.5f, 19.5f, 19.5f, 0xFFFFFFFFu);
    // The counter is not reset between tests, so only its growth by one can be checked.
    const uint32_t before = platform::display::PresentCount();
    ASSERT_TRUE(platform::Succeeded(d->Present()));
    EXPECT_EQ(platform::display::PresentCount(), before + 1);
    ASSERT_EQ(platform::display::LastFrameWidth(), 800);
    ASSERT_EQ(platform::display::LastFrameHeight(), 600);
    EXPECT_EQ(platform::display::LastFrame()[0], 0xFF336699u);
    // Rows are 800 pixels long, so this is pixel (10, 10), the first one covered by a quad that
    // starts at 9.5.
    EXPECT_EQ(platform::display::LastFrame()[10 * 800 + 10], 0xFFFFFFFFu);
    testsupport::TempDir dir;
    const std::string file = (dir.path() / "frame.png").string();
    ASSERT_TRUE(platform::display::WriteLastFramePng(file));
    testsupport::Image image;
    ASSERT_TRUE(testsupport::ReadPng(file, &image));
    EXPECT_EQ(image.pixels, platform::display::LastFrame());
    EXPECT_FALSE(platform::display::WritePng((dir.path() / "no" / "such" / "x.png").string(), image.pixels.data(), 800, 600));
    d->Release();
}

TEST(Display, PresentMovesTheVirtualClockWhenAFrameTimeIsSet) {
    Device* d = MakeDevice();
    platform::UseVirtualClock(1000);
    platform::SetAutomation(platform::AutomationOptions{});
    d->Present();
    EXPECT_EQ(platform::TimeMs(), 1000u) << "no frame time, no script: the clock stays";
    for (uint32_t step : {20u, 12u}) {
        platform::AutomationOptions options;
        options.frameMsGiven = true;
        options.frameMs = step;
        platform::SetAutomation(options);
        // Time runs on from round to round, 1000 to 1020 to 1032, so each step is measured from
        // its own start.
        const uint32_t t0 = platform::TimeMs();
        d->Present();
        EXPECT_EQ(platform::TimeMs() - t0, step);
    }
    // The real clock is never moved.
    platform::UseRealClock();
    const uint32_t before = platform::TimeMs();
    d->Present();
    // The frame time of 12 ms is still set here, so a Present that applied it to the real clock
    // would give a difference of at least 12.
    EXPECT_LT(platform::TimeMs() - before, 12u);
    d->Release();
}

}  // namespace
