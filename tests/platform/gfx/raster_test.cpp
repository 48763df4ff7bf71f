// Pixel rules of the device: coverage, sampling, colour operations, alpha test, blends, 16-bit mode.
#include "gfx_test_util.h"

#include "platform/gfx/kernels.h"
#include "platform/gfx/raster.h"
#include "platform/os/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace gfxtest;

namespace {

// Pins down which pixels a quad touches and the exact colour each one gets. The fixture runs every
// RasterTest twice, with the fast paths on and off, against the same expected values, so both
// routes through the rasteriser must obey the same rules. The RasterPaths and RasterKernels tests
// instead compare two implementations with each other, on random scenes or rows repeated from a
// fixed seed. The path and kernel switches are global, so whoever changes one has to turn it on
// again for the tests that follow.
class RasterTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { raster::SetFastPathsEnabled(GetParam()); }
    void TearDown() override {
        raster::SetFastPathsEnabled(true);
        if (device) device->Release();
    }
    // The whole 32-bit value is compared, so a pixel also counts when it differs from opaque black
    // in its top byte alone.
    int CountNonBlack() const {
        int n = 0;
        for (int i = 0; i < 800 * 600; ++i) n += device->BackBuffer()[i] != 0xFF000000u;
        return n;
    }
    // Created with the fixture object, before SetUp picks the path, and released in TearDown;
    // tests must not release it themselves.
    Device* device = MakeDevice();
};

// Pixel centres lie on whole coordinates, so the span 9.5 to 12.5 holds the centres 10, 11 and 12,
// and 9.5 to 11.5 holds 10 and 11. The loops go past the quad on each side to catch spill.
TEST_P(RasterTest, QuadCoversPixelCentresInsideWithTopLeftRule) {
    DrawRect(device, nullptr, 9.5f, 9.5f, 12.5f, 11.5f, 0xFFFFFFFFu);
    for (int y = 8; y < 14; ++y)
        for (int x = 8; x < 15; ++x) {
            const bool inside = x >= 10 && x <= 12 && y >= 10 && y <= 11;
            EXPECT_EQ(device->BackBufferPixel(x, y), inside ? 0xFFFFFFFFu : 0xFF000000u) << x << "," << y;
        }
    // Edges through pixel centres: the left and top ones own them, the right and bottom ones do not.
    device->Clear(0xFF000000u);
    DrawRect(device, nullptr, 20.0f, 20.0f, 22.0f, 21.0f, 0xFFFFFFFFu);
    // From 20 to 22 the centres 20 and 21 are owned and 22 is not; from 20 to 21 only row 20 is.
    // That makes two pixels, where counting both edges would make six.
    EXPECT_EQ(CountNonBlack(), 2);
    EXPECT_EQ(device->BackBufferPixel(20, 20), 0xFFFFFFFFu);
    EXPECT_EQ(device->BackBufferPixel(21, 20), 0xFFFFFFFFu);
}

TEST_P(RasterTest, SharedEdgesAreDrawnExactlyOnce) {
    // Additive blending shows any pixel drawn twice (0x80) or left out (0).
    device->SetRenderState(RenderState::SrcBlend, kBlendOne);
    device->SetRenderState(RenderState::DestBlend, kBlendOne);
    const uint32_t c = 0xFF404040u;
    // The edges to watch are the diagonal between the two triangles of this turned quad, and below
    // it the borders at x = 220.5 and y = 30.5 where three rectangles meet.
    const Corner rotated[4] = {{100.3f, 50.1f, c, 0, 0}, {140.7f, 70.2f, c, 0, 0}, {120.2f, 110.9f, c, 0, 0},
                               {80.6f, 90.4f, c, 0, 0}};
    DrawCorners(device, nullptr, rotated);
    DrawRect(device, nullptr, 200.5f, 10.5f, 220.5f, 30.5f, c);
    DrawRect(device, nullptr, 220.5f, 10.5f, 240.5f, 30.5f, c);
    DrawRect(device, nullptr, 200.5f, 30.5f, 240.5f, 40.5f, c);
    // Black has to pass here because most of the frame is empty, so this loop finds only pixels
    // drawn more than once.
    for (int i = 0; i < 800 * 600; ++i) {
        const uint32_t p = device->BackBuffer()[i];
        ASSERT_TRUE(p == 0xFF000000u || p == 0xFF404040u) << std::hex << p << " at " << std::dec << i;
    }
    // The three rectangles together fill columns 201 to 240 and rows 11 to 40 without a gap, so
    // here black is a failure too.
    for (int y = 11; y < 41; ++y)
        for (int x = 201; x < 241; ++x) ASSERT_EQ(device->BackBufferPixel(x, y), 0xFF404040u) << x << "," << y;
}

// Eight texels cross eight pixels, and v up to 0.5 spreads four of the eight rows over four
// pixels. Each pixel centre then falls on a texel centre, and the white diffuse colour leaves the
// texel as it is.
TEST_P(RasterTest, OneToOneQuadCopiesTexelsExactly) {
    Texture* t = MakeTexture(8, [](int x, int y) { return 0xFF000000u | uint32_t(x * 30) << 16 | uint32_t(y * 30); });
    // Corners half a pixel before whole coordinates: the quad names pixels 50..57, 60..63.
    DrawRect(device, t, 49.5f, 59.5f, 57.5f, 63.5f, 0xFFFFFFFFu, 0, 0, 1, 0.5f);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(device->BackBufferPixel(50 + x, 60 + y), t->Level()->Pixel(x, y));
    EXPECT_EQ(CountNonBlack(), 8 * 4 - 1);  // texel (0, 0) is black
    t->Release();
}

// One pixel is half a texel wide. Pixel 1 samples at 1.5 * 0.5 = 0.75, still texel 0; pixel 2 at
// 1.25, texel 1; pixel 4 at 2.25, which wraps to texel 0.
TEST_P(RasterTest, MagnifiedPointSamplingRepeatsTexelsAndWraps) {
    Texture* t = MakeTexture(2, [](int x, int y) { return (x + y) % 2 ? 0xFFFFFFFFu : 0xFF0000FFu; });
    // Two texels over 4 pixels, then the coordinates run on to 2.0: the texture repeats.
    DrawRect(device, t, -0.5f, -0.5f, 7.5f, 1.5f, 0xFFFFFFFFu, 0, 0, 2.0f, 0.5f);
    const uint32_t expect[8] = {0xFF0000FFu, 0xFF0000FFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                                0xFF0000FFu, 0xFF0000FFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(device->BackBufferPixel(x, 0), expect[x]) << x;
    t->Release();
}

TEST_P(RasterTest, BilinearIsExactAtTexelCentresAndBlendsBetween) {
    Texture* t = MakeTexture(4, [](int x, int) { return x % 2 ? 0xFFFFFFFFu : 0xFF000000u; });
    // Both filters are set because the first quad is drawn at one to one and the second magnified.
    device->SetTextureStageState(0, TextureStageState::MinFilter, kFilterLinear);
    device->SetTextureStageState(0, TextureStageState::MagFilter, kFilterLinear);
    DrawRect(device, t, 9.5f, 9.5f, 13.5f, 10.5f, 0xFFFFFFFFu, 0, 0, 1, 0.25f);
    // Pixel 10 samples at texel coordinate 0.5, and less the half-texel offset that is exactly 0,
    // so the neighbour has no weight and the texel must come out unchanged.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(device->BackBufferPixel(10 + x, 10), t->Level()->Pixel(x, 0));
    // Magnified twice: pixel centres fall a quarter of a texel from the texel centres.
    DrawRect(device, t, 19.5f, 19.5f, 27.5f, 20.5f, 0xFFFFFFFFu, 0, 0, 1, 0.25f);
    // x = 20: texel coordinate 0.25 - 0.5 = -0.25, wrapping to the white texel 3 at 1/4 weight.
    EXPECT_EQ(device->BackBufferPixel(20, 20), 0xFF404040u);
    EXPECT_EQ(device->BackBufferPixel(21, 20), 0xFF404040u);  // 0.25 of the way from texel 0 to 1
    EXPECT_EQ(device->BackBufferPixel(22, 20), 0xFFBFBFBFu);  // 0.75 of the way from texel 0 to 1
    // Texel coordinate 1.75 - 0.5 = 1.25 is a quarter of the way from white texel 1 to black texel
    // 2, which leaves 191 of 255, or 0xBF.
    EXPECT_EQ(device->BackBufferPixel(23, 20), 0xFFBFBFBFu);
    t->Release();
}

TEST_P(RasterTest, TextureTimesDiffuseAndNullTextureGivesDiffuse) {
    Texture* t = MakeTexture(2, [](int, int) { return 0xFF808080u; });
    DrawRect(device, t, 0.5f, 0.5f, 2.5f, 2.5f, 0xFFFF8000u);
    // Each channel is texel * diffuse / 255: 128 * 255 / 255 = 128, 128 * 128 / 255 = 64.25, which
    // gives 0x40, and 128 * 0 = 0.
    EXPECT_EQ(device->BackBufferPixel(1, 1), 0xFF804000u);
    DrawRect(device, nullptr, 10.5f, 0.5f, 12.5f, 2.5f, 0xFF123456u);
    EXPECT_EQ(device->BackBufferPixel(11, 1), 0xFF123456u);
    t->Release();
}

TEST_P(RasterTest, SourceAlphaBlend) {
    device->Clear(0xFF204060u);
    // The quad covers the single pixel (1, 1). Alpha 128 leaves the destination a weight of 127,
    // and the three results round to the nearest value, 0x90, 0x20 and 0x30.
    DrawRect(device, nullptr, 0.5f, 0.5f, 1.5f, 1.5f, 0x80FF0000u);
    // (255 * 128 + 0x20 * 127) / 255 = 143.9; 0x40 * 127 / 255 = 31.9; 0x60 * 127 / 255 = 47.8
    EXPECT_EQ(device->BackBufferPixel(1, 1), 0xFF902030u);
}

TEST_P(RasterTest, GlowBlendAddsTheDestinationScaledBySourceColourAndAlpha) {
    device->Clear(0xFF806040u);
    device->SetRenderState(RenderState::SrcBlend, kBlendDestColor);
    device->SetRenderState(RenderState::DestBlend, kBlendSrcAlpha);
    // The left column has alpha 128 and the right one alpha 0, so a single draw puts the blended
    // case on pixel 1 and the alpha 0 case on pixel 2.
    Texture* t = MakeTexture(2, [](int x, int) { return x == 0 ? 0x80FFFFFFu : 0x00FFFFFFu; });
    DrawRect(device, t, 0.5f, 0.5f, 2.5f, 1.5f, 0xFFFFFFFFu, 0, 0, 1, 0.5f);
    // dst * src + dst * 128 / 255: 0x80 -> 128 + 64 = 192; 0x60 -> 96 + 48; 0x40 -> 64 + 32.
    EXPECT_EQ(device->BackBufferPixel(1, 1), 0xFFC09060u);
    // Alpha 0 fails the test, or it would have doubled the pixel.
    EXPECT_EQ(device->BackBufferPixel(2, 1), 0xFF806040u);
    device->SetRenderState(RenderState::AlphaTestEnable, 0);
    // With the test off, pixel 2 does go through the blend. Pixel 1 is blended a second time, so
    // its earlier value no longer holds.
    DrawRect(device, t, 0.5f, 0.5f, 2.5f, 1.5f, 0xFFFFFFFFu, 0, 0, 1, 0.5f);
    EXPECT_EQ(device->BackBufferPixel(2, 1), 0xFF806040u);  // 0x806040 * 1 + 0x806040 * 0
    t->Release();
}

// The reference is 0 and the comparison is greater, so alpha 0 is dropped and alpha 1 is the
// lowest that passes. With blending off, the pixel that passes is written at full strength and not
// scaled by 1 / 255.
TEST_P(RasterTest, AlphaTestDropsTransparentTexelsWithoutBlending) {
    device->SetRenderState(RenderState::AlphaBlendEnable, 0);
    Texture* t = MakeTexture(2, [](int x, int) { return x == 0 ? 0x00FF0000u : 0x01FF0000u; });
    DrawRect(device, t, 0.5f, 0.5f, 2.5f, 1.5f, 0xFFFFFFFFu, 0, 0, 1, 0.5f);
    EXPECT_EQ(device->BackBufferPixel(1, 1), 0xFF000000u);
    EXPECT_EQ(device->BackBufferPixel(2, 1), 0xFFFF0000u);
    t->Release();
}

// Both left corners are red and both right ones blue, so the colour depends on x alone and the
// diagonal between the triangles must not show. Over four pixels the centres lie at 1/8, 3/8, 5/8
// and 7/8.
TEST_P(RasterTest, CornerColoursInterpolateAcrossTheQuad) {
    const Corner c[4] = {{-0.5f, -0.5f, 0xFFFF0000u, 0, 0}, {3.5f, -0.5f, 0xFF0000FFu, 0, 0},
                         {3.5f, 0.5f, 0xFF0000FFu, 0, 0}, {-0.5f, 0.5f, 0xFFFF0000u, 0, 0}};
    DrawCorners(device, nullptr, c);
    EXPECT_EQ(device->BackBufferPixel(0, 0), 0xFFDF0020u);  // 1/8 of the way: 223.1 and 31.9
    EXPECT_EQ(device->BackBufferPixel(1, 0), 0xFF9F0060u);  // 3/8
    // At 5/8 of the way red is 255 * 3 / 8 = 95.6 and blue 159.4, the mirror image of the pixel
    // before.
    EXPECT_EQ(device->BackBufferPixel(2, 0), 0xFF60009Fu);
}

TEST_P(RasterTest, SixteenBitModeQuantisesTheBackBuffer) {
    Device* d16 = MakeDevice(Format::R5G6B5);
    d16->Clear(0xFF123456u);
    // Clear is reduced as well: 0x12 becomes level 2 of 31 and reads back as 0x10, 0x34 survives
    // in its six bits, and 0x56 becomes level 10 of 31 and reads back as 0x52.
    EXPECT_EQ(d16->BackBufferPixel(0, 0), 0xFF103452u);
    DrawRect(d16, nullptr, 0.5f, 0.5f, 1.5f, 1.5f, 0x80FFFFFFu);
    const uint32_t p = d16->BackBufferPixel(1, 1);
    // Reducing a pixel that is already reduced must change nothing, which shows that the blended
    // result was quantised before it was stored.
    EXPECT_EQ(p, QuantisePixel(p, Format::R5G6B5));
    // White at alpha 128 over 0x10, 0x34 and 0x52 gives about 136, 154 and 169, which land on the
    // levels 0x8C, 0x9A and 0xAD.
    EXPECT_EQ(p, 0xFF8C9AADu);  // the blend of 0x103455 and white, reduced to 5-6-5
    d16->Release();
}

TEST_P(RasterTest, DegenerateAndHostileQuadsAreSafe) {
    Texture* t = MakeTexture(4, [](int, int) { return 0xFFFFFFFFu; });
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // The draws in this loop have no expected pixels. They pass when each call returns, whatever
    // it draws, with point sampling and with linear filtering.
    for (bool linear : {false, true}) {
        device->SetTextureStageState(0, TextureStageState::MagFilter, linear ? kFilterLinear : kFilterPoint);
        DrawRect(device, t, nan, 0, 10, 10, 0xFFFFFFFFu);
        DrawRect(device, t, 0, 0, inf, 10, 0xFFFFFFFFu);
        DrawRect(device, t, -1e9f, -1e9f, 1e9f, 1e9f, 0xFFFFFFFFu);
        // The position is ordinary here, so pixels do get sampled, with coordinates that are huge,
        // infinite or not numbers.
        DrawRect(device, t, 10, 10, 20, 20, 0xFFFFFFFFu, -1e30f, nan, 1e30f, inf);
        // A sliver: an enormous texture-coordinate gradient across a fraction of a pixel.
        const Corner sliver[4] = {{50.0f, 50.0f, 0xFFFFFFFFu, 0, 0}, {50.001f, 50.0f, 0xFFFFFFFFu, 60000.0f, 0},
                                  {50.001f, 90.0f, 0xFFFFFFFFu, 60000.0f, -60000.0f}, {50.0f, 90.0f, 0xFFFFFFFFu, 0, 60000.0f}};
        DrawCorners(device, t, sliver);
        // The last corner repeats the first, so the fan's second triangle has no area, while the
        // first is long and thin with steep texture gradients.
        const Corner spike[4] = {{100.0f, 100.0f, 0xFF00FF00u, 0, 0}, {700.0f, 100.3f, 0xFFFF0000u, 65536.0f, 1},
                                 {100.2f, 500.0f, 0x00FFFFFFu, -65536.0f, 65536.0f}, {100.0f, 100.0f, 0xFFFFFFFFu, 0, 0}};
        DrawCorners(device, t, spike);
    }
    // Zero-area quads draw nothing.
    device->Clear(0xFF000000u);
    // With equal left and right edges the rule asks for 10 <= x < 10, which no pixel meets; the
    // next quad does the same for rows.
    DrawRect(device, t, 10, 10, 10, 20, 0xFFFFFFFFu);
    DrawRect(device, t, 10, 10, 20, 10, 0xFFFFFFFFu);
    EXPECT_EQ(CountNonBlack(), 0);
    t->Release();
}

// The parameter is what SetUp hands to SetFastPathsEnabled: false for the triangle path, true for
// the fast one.
INSTANTIATE_TEST_SUITE_P(FastAndTrianglePaths, RasterTest, ::testing::Bool());

// Draws the same 200 upright quads once through the fast path and once as triangles, and demands
// equal frames. The texture's alpha grows from 0 in column 0, so dropped, faint and nearly opaque
// pixels all occur.
TEST(RasterPaths, FastPathMatchesTrianglePath) {
    Texture* t = MakeTexture(32, [](int x, int y) { return uint32_t(x * 8) << 24 | uint32_t(x * 7 + y * 3) << 16 | uint32_t(y * 8) << 8 | 0x40; });
    platform::SRand(7);
    std::vector<uint32_t> frames[2];
    for (int pass = 0; pass < 2; ++pass) {
        raster::SetFastPathsEnabled(pass == 0);
        // Seeding again in each pass gives both the same positions, sizes and colours; without it
        // the frames would show different scenes.
        platform::SRand(7);
        Device* d = MakeDevice();
        for (int i = 0; i < 200; ++i) {
            // Edges sit halfway between pixel centres, so each quad covers whole pixels, w by h of
            // them. Quads starting near column 799 or row 599 run over the frame and exercise
            // clipping.
            const float x = float(platform::Rand() % 800) - 0.5f, y = float(platform::Rand() % 600) - 0.5f;
            const float w = float(platform::Rand() % 40 + 1), h = float(platform::Rand() % 40 + 1);
            const bool mirror = platform::Rand() % 2;
            const uint32_t colour = platform::Rand() % 2 ? 0xFFFFFFFFu : 0xC0FF8040u;
            // Between 1 and 32 texels are spread over 1 to 40 pixels, so the texture is stretched
            // in some quads and squeezed in others.
            const float u1 = float(platform::Rand() % 32 + 1) / 32.0f;
            if (mirror)
                DrawRect(d, t, x + w, y, x, y + h, colour, 0, 0, u1, 0.5f);
            else
                DrawRect(d, t, x, y, x + w, y + h, colour, 0, 0, u1, 0.5f);
        }
        // The pixels are copied out before Release, since they belong to the device.
        frames[pass].assign(d->BackBuffer(), d->BackBuffer() + 800 * 600);
        d->Release();
    }
    raster::SetFastPathsEnabled(true);
    int differing = 0;
    // The counter rises for each differing pixel, but only the first five are reported one by one.
    for (size_t i = 0; i < frames[0].size(); ++i)
        if (frames[0][i] != frames[1][i] && differing++ < 5)
            ADD_FAILURE() << "at " << i % 800 << "," << i / 800 << std::hex << ": " << frames[0][i] << " against "
                          << frames[1][i];
    EXPECT_EQ(differing, 0);
    t->Release();
}

// Every texel has alpha 0x80, so what lies below shows through and a pixel missed or drawn twice
// along the diagonal changes the frame. Unlike the upright quads, these have edges that cross
// pixels at any angle.
TEST(RasterPaths, TurnedQuadsFilledInOnePassMatchTheirTwoTriangles) {
    Texture* t = MakeTexture(32, [](int x, int y) { return 0x80000000u | uint32_t(x * 8) << 16 | uint32_t(y * 8) << 8 | uint32_t(x ^ y); });
    std::vector<uint32_t> frames[2];
    for (int pass = 0; pass < 2; ++pass) {
        raster::SetFastPathsEnabled(pass == 0);
        platform::SRand(9);
        Device* d = MakeDevice();
        for (int i = 0; i < 300; ++i) {
            const float cx = float(platform::Rand() % 800), cy = float(platform::Rand() % 600);
            const float angle = float(platform::Rand() % 628) / 100.0f, half = float(platform::Rand() % 30 + 1);
            // c and s are the cosine and sine scaled by half the side, and the corners below are
            // the square's corners turned about (cx, cy). At angle 0 with half 10, s is 0 and the
            // first corner is (cx - 10, cy - 10).
            const float c = std::cos(angle) * half, s = std::sin(angle) * half;
            d->SetTextureStageState(0, TextureStageState::MagFilter, i % 2 ? kFilterLinear : kFilterPoint);
            const Corner q[4] = {{cx - c + s, cy - s - c, 0xFFFFFFFFu, 0, 0}, {cx + c + s, cy + s - c, 0xFFFFFFFFu, 1, 0},
                                 {cx + c - s, cy + s + c, 0xFFFFFFFFu, 1, 1}, {cx - c - s, cy - s + c, 0xFFFFFFFFu, 0, 1}};
            DrawCorners(d, t, q);
        }
        frames[pass].assign(d->BackBuffer(), d->BackBuffer() + 800 * 600);
        d->Release();
    }
    raster::SetFastPathsEnabled(true);
    int differing = 0;
    for (size_t i = 0; i < frames[0].size(); ++i) differing += frames[0][i] != frames[1][i];
    EXPECT_EQ(differing, 0);
    t->Release();
}

// Whole frames are compared here, so the code that picks and feeds the row kernels is covered
// along with the kernels. Without vector instructions there is nothing to compare, and the test is
// skipped.
TEST(RasterKernels, VectorAndPortableFramesAgree) {
    if (!kernels::Vector()) GTEST_SKIP() << "no vector instructions on this processor";
    Texture* t = MakeTexture(32, [](int x, int y) { return uint32_t(x * 8) << 24 | uint32_t(y * 8) << 16 | uint32_t(x ^ y) << 3; });
    std::vector<uint32_t> frames[2];
    for (int pass = 0; pass < 2; ++pass) {
        kernels::SetVectorEnabled(pass == 0);
        platform::SRand(5);
        Device* d = MakeDevice();
        for (int i = 0; i < 300; ++i) {
            const float x = float(platform::Rand() % 780) - 0.5f, y = float(platform::Rand() % 580) - 0.5f;
            const float w = float(platform::Rand() % 32 + 1), h = float(platform::Rand() % 32 + 1);
            // Kind 0 is a plain alpha blend, 1 a linearly filtered skewed quad, 2 the glow blend
            // and 3 a tinted quad.
            const int kind = platform::Rand() % 4;
            // Filter and blend states stay set on the device, so each round sets all three again
            // and does not inherit them from the kind before.
            d->SetTextureStageState(0, TextureStageState::MagFilter, kind == 1 ? kFilterLinear : kFilterPoint);
            d->SetRenderState(RenderState::SrcBlend, kind == 2 ? kBlendDestColor : kBlendSrcAlpha);
            d->SetRenderState(RenderState::DestBlend, kind == 2 ? kBlendSrcAlpha : kBlendInvSrcAlpha);
            const uint32_t colour = kind == 3 ? 0xC080FF40u : 0xFFFFFFFFu;
            if (kind == 1) {
                // The offsets of a few pixels keep this from being an upright rectangle, so u and
                // v both change along a row.
                const Corner c[4] = {{x, y, colour, 0, 0}, {x + w, y + 3, colour, w / 32, 0},
                                     {x + w - 2, y + h, colour, w / 32, h / 32}, {x - 1, y + h - 1, colour, 0, h / 32}};
                DrawCorners(d, t, c);
            } else {
                DrawRect(d, t, x, y, x + w, y + h, colour, 0, 0, w / 32, h / 32);
            }
        }
        frames[pass].assign(d->BackBuffer(), d->BackBuffer() + 800 * 600);
        d->Release();
    }
    kernels::SetVectorEnabled(true);
    EXPECT_TRUE(frames[0] == frames[1]);
    t->Release();
}

// Runs each row kernel on equal input and compares all 1000 entries, not just the first n, so a
// kernel that writes past its row is caught too.
TEST(RasterKernels, VectorAndPortableRowsAgree) {
    const kernels::RowKernels* vec = kernels::Vector();
    if (!vec) GTEST_SKIP() << "no vector instructions on this processor";
    const kernels::RowKernels& port = kernels::Portable();
    platform::SRand(3);
    std::vector<uint32_t> src(1000), dstA(1000), dstB(1000);
    for (int round = 0; round < 20; ++round) {
        for (size_t i = 0; i < src.size(); ++i) {
            // Shifts bind tighter than the exclusive or: one draw fills the bits from 17 up, one
            // those from 2 up, and the last the lowest two.
            src[i] = uint32_t(platform::Rand()) << 17 ^ uint32_t(platform::Rand()) << 2 ^ uint32_t(platform::Rand() % 4);
            // Random alpha is rarely 0, so every seventh pixel is made fully transparent.
            if (i % 7 == 0) src[i] &= 0x00FFFFFFu;
            dstA[i] = dstB[i] = 0xFF000000u | (uint32_t(platform::Rand()) << 9 ^ uint32_t(platform::Rand()));
        }
        // Rounds 0 to 16 give lengths 1 to 17, and the last three give 980, 979 and 978.
        const int n = round < 17 ? round + 1 : 997 - round;  // short rows too: each has its own tail
        // Each kernel works on what the one before left in the destination. The check after each
        // call keeps both rows equal at the start of the next, so a failure points to the kernel
        // just run.
        vec->blendSrcAlpha(dstA.data(), src.data(), n);
        port.blendSrcAlpha(dstB.data(), src.data(), n);
        ASSERT_EQ(dstA, dstB);
        vec->blendGlow(dstA.data(), src.data(), n, true);
        port.blendGlow(dstB.data(), src.data(), n, true);
        ASSERT_EQ(dstA, dstB);
        vec->quantise565(dstA.data(), n);
        port.quantise565(dstB.data(), n);
        ASSERT_EQ(dstA, dstB);
        // modulate works in place, so each side gets its own copy of the source row.
        std::vector<uint32_t> ma = src, mb = src;
        vec->modulate(ma.data(), n, 0x80C04020u);
        port.modulate(mb.data(), n, 0x80C04020u);
        ASSERT_EQ(ma, mb);
    }
}

TEST(RasterKernels, VectorAndPortableBilinearAgree) {
    const kernels::RowKernels* vec = kernels::Vector();
    if (!vec) GTEST_SKIP() << "no vector instructions on this processor";
    std::vector<uint32_t> texels(64 * 64);
    platform::SRand(11);
    for (uint32_t& t : texels) t = uint32_t(platform::Rand()) << 17 ^ uint32_t(platform::Rand()) << 3 ^ uint32_t(platform::Rand());
    std::vector<uint32_t> a(300), b(300);
    // Texture coordinates are fixed point with 32 fraction bits, so this is one texel. The 6
    // passed below is the base-2 logarithm of the texture's 64-texel side.
    const int64_t one = int64_t(1) << 32;
    struct Case {
        int64_t fu, fv, du, dv;
        int n;
    };
    // The first case takes 300 whole steps and wraps four times at the 64-texel edge. The second
    // starts at u = -5 and brings v from 3 to below 0, so both cross zero.
    for (const Case& c : {Case{one / 2, one / 2, one, 0, 300}, Case{-5 * one + 12345, 3 * one, one / 3, -one / 7, 77},
                          Case{100 * one, -100 * one, -2 * one + 99, one * 5 / 4, 13},
                          Case{int64_t(1) << 58, 0, one, one, 9}, Case{0, 0, int64_t(1) << 50, 1, 40}}) {
        vec->bilinearPow2(a.data(), c.n, texels.data(), 6, c.fu, c.fv, c.du, c.dv);
        kernels::Portable().bilinearPow2(b.data(), c.n, texels.data(), 6, c.fu, c.fv, c.du, c.dv);
        // Only the first n entries belong to this case; those after them are left from earlier
        // ones.
        for (int i = 0; i < c.n; ++i) ASSERT_EQ(a[size_t(i)], b[size_t(i)]) << i << " of case " << c.fu;
    }
}

TEST(RasterKernels, PortableRowsMatchTheFormulas) {
    // Exercised directly, so the portable build stays right on machines that never select it.
    const kernels::RowKernels& k = kernels::Portable();
    // The values include both ends and the middle of alpha: 0 must leave the destination as it was
    // and 255 must replace it.
    for (uint32_t a : {0u, 1u, 127u, 128u, 254u, 255u})
        for (uint32_t s : {0u, 1u, 100u, 255u})
            for (uint32_t d : {0u, 37u, 200u, 255u}) {
                uint32_t dst = 0xFF000000u | d << 16 | d << 8 | d;
                const uint32_t src = a << 24 | s << 16 | s << 8 | s;
                k.blendSrcAlpha(&dst, &src, 1);
                // Adding 127 before the division rounds to the nearest value. For a = 128, s = 100
                // and d = 200 it is (12800 + 25400 + 127) / 255 = 150, where plain division would
                // give 149.
                const uint32_t expect = (s * a + d * (255 - a) + 127) / 255;
                ASSERT_EQ(dst, 0xFF000000u | expect << 16 | expect << 8 | expect) << a << " " << s << " " << d;
            }
    uint32_t px = 0xFF123456u;
    k.quantise565(&px, 1);
    // The row kernel must agree with QuantisePixel, the same function the 16-bit device test
    // compares against.
    EXPECT_EQ(px, QuantisePixel(0xFF123456u, Format::R5G6B5));
}

}  // namespace
