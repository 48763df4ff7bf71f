// Sprite drawing: placement, centring, mirror, rotation, colours, brightness, filters, blends.
#include "drawable_test_util.h"
#include "engine/core/settings.h"

#include "engine/drawable/sprite.h"
#include "support/golden.h"

#include <cmath>

using namespace platform::gfx;

namespace {

// Draws small hand-made textures with DrawSprite, changing one option at a time, and compares
// single pixels of the back buffer with values worked out by hand. Distinct gives each texel its
// own red and green, 20 apart per step, so a shifted, flipped or swapped texel shows up as a wrong
// colour; it suits only small coordinates, since 40 + 20 * x must stay within a byte. CountNot
// complements the pixel checks by proving that nothing was drawn elsewhere. The last test combines
// the options in one picture and compares it with a stored image, while a few plain tests cover
// the frame-rate text, the point test and the sine tables.
uint32_t Distinct(int x, int y) { return 0xFF000000u | uint32_t(40 + x * 20) << 16 | uint32_t(40 + y * 20) << 8 | 0x11; }

TEST_F(DrawableTest, OneToOneSpriteCoversExactlyItsPixelsWithItsTexels) {
    const TextureRecord r = MakeRecord(5, 3, Distinct);
    Plain(r, 100, 50);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(Px(100 + x, 50 + y), Distinct(x, y)) << x << "," << y;
    EXPECT_EQ(CountNot(0xFF000000u), 15);
}

// The source holds left, top, right and bottom with the last two exclusive, so {2, 1, 5, 3} is 3
// by 2 texels and its texel (2, 1) lands on the draw position.
TEST_F(DrawableTest, SourceRectangleSelectsTexels) {
    const TextureRecord r = MakeRecord(6, 4, Distinct);
    const Rect source{2, 1, 5, 3};
    draw.DrawSprite(r, 10, 10, 0, 0, 0xFFFFFFFFu, nullptr, &source, nullptr, nullptr, 0.0f, 0, nullptr);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(Px(10 + x, 10 + y), Distinct(2 + x, 1 + y));
    EXPECT_EQ(CountNot(0xFF000000u), 6);
}

// The offset is the size halved in whole pixels: a width of 5 moves the sprite left by 2, to 98,
// and a height of 3 moves it up by 1, to 49. A 1 by 1 sprite does not move.
TEST_F(DrawableTest, CentringMovesByTheRoundedDownHalves) {
    struct Case {
        int w, h;
        int left, top;
    };
    for (const Case& c : {Case{5, 3, 98, 49}, Case{4, 2, 98, 49}, Case{1, 1, 100, 50}}) {
        draw.Clear(0xFF000000u);
        Plain(MakeRecord(c.w, c.h, [](int, int) { return 0xFFFFFFFFu; }), 100, 50, 0xFFFFFFFFu, 1);
        EXPECT_EQ(CountNot(0xFF000000u), c.w * c.h) << c.w;
        EXPECT_EQ(Px(c.left, c.top), 0xFFFFFFFFu) << c.w;
        EXPECT_EQ(Px(c.left + c.w - 1, c.top + c.h - 1), 0xFFFFFFFFu) << c.w;
        EXPECT_EQ(Px(c.left - 1, c.top), 0xFF000000u) << c.w;
    }
}

TEST_F(DrawableTest, MirrorFlipsAboutTheCentreOrThePivotLine) {
    const TextureRecord r = MakeRecord(4, 1, Distinct);
    draw.DrawSprite(r, 100, 50, 1, 0, 0xFFFFFFFFu, nullptr, nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Px(100 + x, 50), Distinct(3 - x, 0)) << x;
    draw.Clear(0xFF000000u);
    // Mirroring about the left edge swings the sprite to the other side of x = 100, so it covers
    // 96 to 99, with texel 3 at 96 and texel 0 at 99.
    const float pivot[2] = {0.0f, 0.0f};  // the left edge
    draw.DrawSprite(r, 100, 50, 1, 0, 0xFFFFFFFFu, nullptr, nullptr, nullptr, pivot, 0.0f, 0, nullptr);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Px(96 + x, 50), Distinct(3 - x, 0)) << x;
    EXPECT_EQ(CountNot(0xFF000000u), 4);
}

TEST_F(DrawableTest, PositiveAngleTurnsCounterClockwise) {
    // Red left half, blue right half; a quarter turn puts the blue end on top.
    const TextureRecord r = MakeRecord(8, 2, [](int x, int) { return x < 4 ? 0xFFFF0000u : 0xFF0000FFu; });
    // The unturned sprite covers 100 to 107 by 100 to 101, so its centre is (104, 101). Turned
    // about that point it is 2 wide and 8 high: columns 103 and 104, rows 97 to 104.
    draw.DrawSprite(r, 100, 100, 0, 0, 0xFFFFFFFFu, nullptr, nullptr, nullptr, nullptr, float(M_PI / 2), 0, nullptr);
    EXPECT_EQ(CountNot(0xFF000000u), 16);
    for (int y = 97; y <= 100; ++y) EXPECT_EQ(Px(103, y), 0xFF0000FFu) << y;
    for (int y = 101; y <= 104; ++y) EXPECT_EQ(Px(104, y), 0xFFFF0000u) << y;
}

TEST_F(DrawableTest, ScaleGrowsAboutTheCentre) {
    const TextureRecord r = MakeRecord(2, 2, Distinct);
    const float scale[2] = {2.0f, 2.0f};
    // The centre (101, 101) stays fixed while 2 by 2 grows to 4 by 4, so the sprite starts at 99
    // instead of 100 and each texel fills a 2 by 2 block.
    draw.DrawSprite(r, 100, 100, 0, 0, 0xFFFFFFFFu, nullptr, nullptr, scale, nullptr, 0.0f, 0, nullptr);
    EXPECT_EQ(CountNot(0xFF000000u), 16);
    EXPECT_EQ(Px(99, 99), Distinct(0, 0));
    EXPECT_EQ(Px(100, 100), Distinct(0, 0));
    EXPECT_EQ(Px(102, 102), Distinct(1, 1));
}

TEST_F(DrawableTest, CornerColoursAndBrightness) {
    const TextureRecord white = MakeRecord(4, 4, [](int, int) { return 0xFFFFFFFFu; });
    const uint32_t corners[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    // The single colour is 0 here, so anything visible must come from the corner array, which runs
    // clockwise from the top left. Colours blend across the sprite, hence lower bounds instead of
    // exact values.
    draw.DrawSprite(white, 10, 10, 0, 0, 0, corners, nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
    EXPECT_GT((Px(10, 10) >> 16) & 0xFF, 0xC0u);  // top left red
    EXPECT_GT((Px(13, 10) >> 8) & 0xFF, 0xA0u);   // top right green
    EXPECT_GT(Px(13, 13) & 0xFF, 0xA0u);          // bottom right blue

    struct Case {
        double brightness;
        uint32_t colour;
        uint32_t expect;
    };
    // Brightness scales red, green and blue but not alpha. At 50 the odd 0x81 becomes 0x40, so
    // halves are cut off; at 300 the 0x80 would be 384 and stops at 0xFF, while 0x40 becomes 0xC0.
    // At 0 the half-transparent white turns into half-transparent black, which takes the grey 0x80
    // down to 0x40.
    for (const Case& c : {Case{100.0, 0xFF804020u, 0xFF804020u}, Case{50.0, 0xFF814121u, 0xFF402010u},
                          Case{0.0, 0xFFFFFFFFu, 0xFF000000u}, Case{0.0, 0x80FFFFFFu, 0xFF404040u},
                          Case{300.0, 0xFF804020u, 0xFFFFC060u}}) {
        draw.Clear(0xFF808080u);
        draw.SetBrightness(c.brightness);
        Plain(white, 50, 50, c.colour);
        EXPECT_EQ(Px(51, 51), c.expect) << c.brightness << " " << std::hex << c.colour;
    }
    // Brightness leaves the fill alone.
    draw.SetBrightness(0.0);
    draw.FillRect(0xFF00FF00u);
    EXPECT_EQ(Px(0, 0), 0xFF00FF00u);
}

TEST_F(DrawableTest, BilinearSwitchesForOneDrawOnly) {
    const TextureRecord r = MakeRecord(2, 1, [](int x, int) { return x ? 0xFFFFFFFFu : 0xFF000000u; });
    const float scale[2] = {4.0f, 1.0f};
    // Scaled by 4 about its centre at 101, the sprite covers 97 to 104. With the filter argument
    // at 0 each pixel is pure black or pure white.
    draw.DrawSprite(r, 100, 100, 0, 0, 0xFFFFFFFFu, nullptr, nullptr, scale, nullptr, 0.0f, 0, nullptr);
    for (int x = 97; x < 105; ++x) EXPECT_TRUE(Px(x, 100) == 0xFF000000u || Px(x, 100) == 0xFFFFFFFFu) << x;
    draw.DrawSprite(r, 100, 200, 0, 0, 0xFFFFFFFFu, nullptr, nullptr, scale, nullptr, 0.0f, 1, nullptr);
    int between = 0;
    for (int x = 97; x < 105; ++x) between += Px(x, 200) != 0xFF000000u && Px(x, 200) != 0xFFFFFFFFu;
    EXPECT_GE(between, 3);
    // The filters must be back at point sampling after the filtered draw, or later sprites would
    // be blurred too.
    EXPECT_EQ(pd3dDevice->GetTextureStageState(0, TextureStageState::MinFilter), uint32_t(kFilterPoint));
    EXPECT_EQ(pd3dDevice->GetTextureStageState(0, TextureStageState::MagFilter), uint32_t(kFilterPoint));
}

TEST_F(DrawableTest, TransparentTexelsAreNeverWrittenAndTheGlowAddsLight) {
    const TextureRecord r = MakeRecord(2, 1, [](int x, int) { return x ? 0x80FFFFFFu : 0x00FFFFFFu; });
    draw.Clear(0xFF806040u);
    Plain(r, 10, 10);
    EXPECT_EQ(Px(10, 10), 0xFF806040u);
    EXPECT_EQ(Px(11, 10), 0xFFC0B0A0u);  // half white over the background
    draw.Clear(0xFF806040u);
    // DrawSprite blends with whatever factors are set on the device. With these the result is
    // source * background + background * alpha, so white at alpha 0x80 lifts 0x80 to 0xC0, 0x60 to
    // 0x90 and 0x40 to 0x60.
    pd3dDevice->SetRenderState(RenderState::SrcBlend, kBlendDestColor);
    pd3dDevice->SetRenderState(RenderState::DestBlend, kBlendSrcAlpha);
    Plain(r, 10, 10);
    pd3dDevice->SetRenderState(RenderState::SrcBlend, kBlendSrcAlpha);
    pd3dDevice->SetRenderState(RenderState::DestBlend, kBlendInvSrcAlpha);
    EXPECT_EQ(Px(10, 10), 0xFF806040u);
    EXPECT_EQ(Px(11, 10), 0xFFC09060u);
}

TEST_F(DrawableTest, SixteenBitModeQuantisesTexturesAndTheFrame) {
    FullScreen = 1;
    ASSERT_EQ(MainRenderer.ReInitD3D(800, 600, 16, 1), 0);
    const TextureRecord r = MakeRecord(2, 2, [](int, int) { return 0xFF8F1E2Du; });
    EXPECT_EQ(r.texture->GetFormat(), Format::A4R4G4B4);
    // Four bits per channel keep only the high digit, which is then repeated: 0x8F becomes 0x88,
    // 0x1E becomes 0x11 and 0x2D becomes 0x22.
    EXPECT_EQ(r.texture->Level()->Pixel(0, 0), 0xFF881122u);
    draw.Clear(0xFF000000u);
    Plain(r, 10, 10);
    // The colour is reduced twice, first by the texture and then by the 5-6-5 frame, so the
    // expected value starts from the already reduced texel.
    EXPECT_EQ(Px(10, 10), QuantisePixel(0xFF881122u, Format::R5G6B5));
    FullScreen = 0;
}

TEST_F(DrawableTest, FillCoversTheWholeScreenEvenWhileShaking) {
    draw.SetShake(10.0, 0.0, 0);
    // The table entry is overwritten by hand to make the displacement a known (7, -3).
    ShakeTable[0].dx = 7;
    ShakeTable[0].dy = -3;
    draw.StartShake(0);
    draw.FillRect(0x80FFFFFFu);
    // White at alpha 0x80 over black gives 0x80 everywhere. A fill shifted by the shake would
    // leave black strips at the edges.
    EXPECT_EQ(CountNot(0xFF808080u), 0);
    // A sprite, though, moves with the channel.
    const TextureRecord r = MakeRecord(1, 1, [](int, int) { return 0xFF00FF00u; });
    Plain(r, 100, 100);
    EXPECT_EQ(Px(107, 97), 0xFF00FF00u);
    draw.StopShake();
}

TEST_F(DrawableTest, MissingTexturesAndMissingDevicesDrawNothing) {
    TextureRecord empty;
    const Rect source{0, 0, 4, 4};
    // The source rectangle gives the draw a real size, so it is the lack of a texture that has to
    // stop it.
    draw.DrawSprite(empty, 10, 10, 0, 0, 0xFFFFFFFFu, nullptr, &source, nullptr, nullptr, 0.0f, 0, nullptr);
    EXPECT_EQ(CountNot(0xFF000000u), 0);
    const TextureRecord r = MakeRecord(4, 4, [](int, int) { return 0xFFFFFFFFu; });
    // From here on there is no frame to read, so the calls pass by returning without touching the
    // null device. TearDown then releases the texture after its device has gone and runs Cleanup a
    // second time.
    MainRenderer.Cleanup();
    ASSERT_EQ(pd3dDevice, nullptr);
    Plain(r, 10, 10);
    draw.FillRect(0xFFFFFFFFu);
    draw.Clear(0xFFFFFFFFu);
    draw.DrawFPS(5, 5, 0xFFFF0000u);
    draw.BeginScene();
    draw.EndScene();
    draw.Present();
}

TEST_F(DrawableTest, FrameRateTextIsDrawnWithTheSystemFont) {
    draw.DrawFPS(5, 5, 0xFFFF0000u);
    int red = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) red += Px(x, y) == 0xFFFF0000u;
    // The glyph shapes depend on the font in use, so only a small number of pure red pixels is
    // required.
    EXPECT_GT(red, 5);
    EXPECT_EQ(Px(4, 4), 0xFF000000u);
    // Without a font (its creation failed) the text is left out.
    pSystemFont->Release();
    // The pointer is cleared along with the release, so that neither DrawFPS nor the later Cleanup
    // meets a font that is gone.
    pSystemFont = nullptr;
    draw.Clear(0xFF000000u);
    draw.DrawFPS(5, 5, 0xFFFF0000u);
    EXPECT_EQ(CountNot(0xFF000000u), 0);
}

TEST(FrameRateText, FormatsLikeTheRuntimesGcvt) {
    struct Case {
        double value;
        const char* text;
    };
    // Four significant digits are kept, and a whole number keeps its bare point. 12346 needs more
    // than four digits before the point, so it switches to an exponent of three digits.
    for (const Case& c : {Case{60.0, "60."}, Case{59.94, "59.94"}, Case{0.0, "0."}, Case{123.456, "123.5"},
                          Case{0.5, "0.5"}, Case{1000.0, "1000."}, Case{12346.0, "1.235e+004"}})
        EXPECT_EQ(FormatFrameRate(c.value), c.text) << c.value;
}

// All four comparisons are strict: with edges at 0 and 10, coordinates 1 and 9 are inside while 0
// and 10 are not.
TEST(PointInRect, EdgesAreOutside) {
    EXPECT_TRUE(PointInRect(0, 0, 10, 10, 5, 5));
    EXPECT_FALSE(PointInRect(0, 0, 10, 10, 0, 5));
    EXPECT_FALSE(PointInRect(0, 0, 10, 10, 10, 5));
    EXPECT_FALSE(PointInRect(0, 0, 10, 10, 5, 0));
    EXPECT_FALSE(PointInRect(0, 0, 10, 10, 5, 10));
    EXPECT_TRUE(PointInRect(0, 0, 10, 10, 1, 9));
}

TEST(SpriteTables, WholeDegreesWithTheGamesPi) {
    // Spoiling an entry first shows that constructing a Sprite fills the tables again.
    SinTable[10] = 5.0f;
    Sprite sprite;
    EXPECT_EQ(CosTable[0], 1.0f);
    EXPECT_EQ(SinTable[0], 0.0f);
    // With pi cut to 3.14159 the computed cosine would be about 0.0000013, so an exact zero means
    // that this entry is not left as computed. The same holds for the cosine of 270 and the sine
    // of 180.
    EXPECT_EQ(CosTable[90], 0.0f);
    EXPECT_EQ(CosTable[270], 0.0f);
    EXPECT_EQ(SinTable[180], 0.0f);
    EXPECT_EQ(SinTable[10], float(std::sin(10.0L * 3.14159L / 180.0L)));
    EXPECT_EQ(SinTable[90], float(std::sin(90.0L * 3.14159L / 180.0L)));
    EXPECT_EQ(CosTable[180], float(std::cos(3.14159L)));
}

TEST_F(DrawableTest, ComposedSpritesMatchTheGoldenImage) {
    platform::gfx::testing::SetSystemFontsEnabled(false);
    // SetUp has already created a font, so the device is built again with system fonts off. The
    // picture then does not depend on the fonts installed on the machine.
    MainRenderer.Cleanup();
    ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
    platform::gfx::testing::SetSystemFontsEnabled(true);
    const TextureRecord ring = MakeRecord(16, 16, [](int x, int y) {
        const int d = (x - 8) * (x - 8) + (y - 8) * (y - 8);
        return d < 64 && d > 20 ? 0xFF000000u | uint32_t(x * 16) << 16 | uint32_t(y * 16) << 8 | 0xC0 : 0u;
    });
    draw.Clear(0xFF203040u);
    Plain(ring, 10, 10);
    const float scale[2] = {2.5f, 1.5f};
    draw.DrawSprite(ring, 80, 40, 0, 1, 0xFFFFFFFFu, nullptr, nullptr, scale, nullptr, 0.6f, 1, nullptr);
    const uint32_t corners[4] = {0xFFFF0000u, 0x80FFFF00u, 0xFF00FFFFu, 0x40FFFFFFu};
    const float offsets[8] = {0, 0, 6, 3, 0, 0, -4, -2};
    draw.DrawSprite(ring, 130, 20, 1, 0, 0, corners, nullptr, nullptr, nullptr, -0.3f, 0, offsets);
    pd3dDevice->SetRenderState(RenderState::SrcBlend, kBlendDestColor);
    pd3dDevice->SetRenderState(RenderState::DestBlend, kBlendSrcAlpha);
    draw.DrawSprite(ring, 20, 80, 0, 0, 0xC0FFFFFFu, nullptr, nullptr, scale, nullptr, 0.0f, 0, nullptr);
    pd3dDevice->SetRenderState(RenderState::SrcBlend, kBlendSrcAlpha);
    pd3dDevice->SetRenderState(RenderState::DestBlend, kBlendInvSrcAlpha);
    // The text is fixed and drawn straight through the font, because DrawFPS would print a rate
    // that varies from run to run.
    pSystemFont->DrawText("FPS 60.", 100, 100, 0xFFFF0000u);
    std::vector<uint32_t> crop;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 192; ++x) crop.push_back(Px(x, y));
    EXPECT_TRUE(testsupport::MatchesGolden("gfx/sprites.png", crop.data(), 192, 128));
}

}  // namespace
