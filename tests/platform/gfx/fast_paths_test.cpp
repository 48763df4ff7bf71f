// The shortcuts of the rasteriser and the vector row loops give exactly the pixels of the general
// triangle path and of the portable loops.
#include "gfx_test_util.h"

#include "platform/gfx/kernels.h"
#include "platform/gfx/raster.h"
#include "platform/os/random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace gfxtest;

namespace {

// Texels with every alpha from 0 up (a column of alpha 0 among them) and distinct colours.
uint32_t Texel(int x, int y) {
    // Elsewhere alpha grows by 8 per column and 1 per row and wraps at 256: x 31, y 7 gives 255,
    // and y 8 gives 0. Column 3 puts transparent texels between visible ones, where a shortcut
    // that handles several pixels at once must leave the frame as it is.
    const uint32_t a = x == 3 ? 0u : uint32_t(x * 8 + y) & 0xFF;
    return a << 24 | uint32_t(x * 7 + y * 3) << 16 | uint32_t(y * 8) << 8 | uint32_t(x ^ y);
}

// One textured rectangle: two opposite corners on the screen, the texture coordinates belonging to
// them, and a colour that the texels are multiplied by, so 0xFFFFFFFF leaves them unchanged.
struct RectCase {
    const char* name;
    float x0, y0, x1, y1;  // screen pixels; x1 < x0 mirrors
    float u0, v0, u1, v1;
    uint32_t colour;
    bool linear;
};

// Draws one case on a new device and returns the whole 800 by 600 frame. Nothing carries over from
// one call to the next, so two frames can differ only through the chosen path.
std::vector<uint32_t> Draw(const RectCase& c, Texture* t, bool fast, bool vector,
                           Format backBuffer = Format::X8R8G8B8) {
    // Both switches act on the whole process. They have to be set before the drawing and are
    // turned on again at the end, so that other tests use the shortcuts.
    raster::SetFastPathsEnabled(fast);
    kernels::SetVectorEnabled(vector);
    Device* d = MakeDevice(backBuffer);
    // A colour other than black lets the callers count the pixels that were really drawn.
    d->Clear(0xFF3060A0u);
    d->SetTextureStageState(0, TextureStageState::MagFilter, c.linear ? kFilterLinear : kFilterPoint);
    DrawRect(d, t, c.x0, c.y0, c.x1, c.y1, c.colour, c.u0, c.v0, c.u1, c.v1);
    // Copied before the release, since the back buffer belongs to the device.
    std::vector<uint32_t> frame(d->BackBuffer(), d->BackBuffer() + 800 * 600);
    d->Release();
    raster::SetFastPathsEnabled(true);
    kernels::SetVectorEnabled(true);
    return frame;
}

TEST(FastPaths, AxisAlignedQuadsMatchTheTrianglePath) {
    Texture* t = MakeTexture(32, Texel);
    // One texel of the 32 in texture coordinates, so 20 * e across 20 pixels shows each texel
    // once.
    const float e = 1.0f / 32.0f;
    // The rectangles vary what a shortcut has to get right: size, clipping at each border,
    // mirroring, scaling, wrapping, modulation and filtering. For "left edge" pixel -7 would show
    // texel 0, so the first visible pixel must start at texel 7. "wide row" needs 37 texels and
    // wraps after 32.
    const RectCase cases[] = {
        {"one to one", 100.5f, 50.5f, 120.5f, 70.5f, 0, 0, 20 * e, 20 * e, 0xFFFFFFFFu, false},
        {"odd size", 200.5f, 99.5f, 213.5f, 106.5f, 3 * e, 5 * e, 16 * e, 12 * e, 0xFFFFFFFFu, false},
        {"one pixel", 7.5f, 9.5f, 8.5f, 10.5f, 5 * e, 5 * e, 6 * e, 6 * e, 0xFFFFFFFFu, false},
        {"wide row", 10.5f, 300.5f, 47.5f, 303.5f, 0, 0, 37 * e, 3 * e, 0xFFFFFFFFu, false},
        {"left edge", -7.5f, 40.5f, 12.5f, 60.5f, 0, 0, 20 * e, 20 * e, 0xFFFFFFFFu, false},
        {"right edge", 789.5f, 40.5f, 809.5f, 60.5f, 0, 0, 20 * e, 20 * e, 0xFFFFFFFFu, false},
        {"top edge", 300.5f, -11.5f, 320.5f, 8.5f, 0, 0, 20 * e, 20 * e, 0xFFFFFFFFu, false},
        {"bottom edge", 300.5f, 589.5f, 320.5f, 609.5f, 0, 0, 20 * e, 20 * e, 0xFFFFFFFFu, false},
        {"mirror", 420.5f, 200.5f, 400.5f, 220.5f, 0, 0, 20 * e, 20 * e, 0xFFFFFFFFu, false},
        {"mirror clipped", 10.5f, 200.5f, -9.5f, 219.5f, 0, 0, 20 * e, 19 * e, 0xFFFFFFFFu, false},
        {"modulated", 500.5f, 500.5f, 523.5f, 517.5f, 0, 0, 23 * e, 17 * e, 0xC080FF40u, false},
        {"magnified", 600.5f, 100.5f, 641.5f, 133.5f, 0, 0, 20 * e, 20 * e, 0xFFFFFFFFu, false},
        {"minified", 600.5f, 300.5f, 611.5f, 307.5f, 0, 0, 1, 1, 0xFFFFFFFFu, false},
        {"wrapping", 50.5f, 400.5f, 90.5f, 430.5f, 0.75f, 0.5f, 2.0f, 1.5f, 0xFFFFFFFFu, false},
        {"half pixel off", 150.0f, 150.0f, 170.0f, 170.0f, 0, 0, 20 * e, 20 * e, 0xFFFFFFFFu, false},
        {"bilinear", 100.5f, 450.5f, 124.5f, 474.5f, 0, 0, 20 * e, 20 * e, 0xFFFFFFFFu, true},
        {"bilinear clipped", 790.5f, 590.5f, 814.5f, 614.5f, 0, 0, 20 * e, 20 * e, 0x80FFFFFFu, true},
    };
    for (const RectCase& c : cases) {
        // The reference: the general triangle path with the portable loops.
        const std::vector<uint32_t> want = Draw(c, t, false, false);
        int drawn = 0;
        for (uint32_t p : want) drawn += p != 0xFF3060A0u;
        // Two empty frames would also agree, so the reference must have drawn something.
        EXPECT_GT(drawn, 0) << c.name;
        for (bool vector : {false, true}) {
            const std::vector<uint32_t> got = Draw(c, t, true, vector);
            int differing = 0;
            // Differences are counted over the whole frame, so pixels written outside the
            // rectangle show up as well, and a failure prints one number instead of 480000 pixels.
            for (size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
            EXPECT_EQ(differing, 0) << c.name << (vector ? " (vector)" : " (portable)");
        }
    }
    t->Release();
}

// A 16-bit frame takes the row blends and the 5-6-5 reduction instead of the rectangle blend: the
// same agreement there, with brightness-style colours and alpha 0 texels among the rest.
TEST(FastPaths, AxisAlignedQuadsMatchTheTrianglePathInSixteenBits) {
    // Four bits of alpha turn values below 16 into 0, so more texels than those of column 3 are
    // fully transparent here.
    Texture* t = MakeTexture(32, Texel, Format::A4R4G4B4);
    t->GetSurfaceLevel(0)->Quantise();
    const float e = 1.0f / 32.0f;
    const RectCase cases[] = {
        {"one to one", 100.5f, 50.5f, 120.5f, 70.5f, 0, 0, 20 * e, 20 * e, 0xFFFFFFFFu, false},
        {"odd size clipped left", -3.5f, 99.5f, 10.5f, 106.5f, 3 * e, 5 * e, 17 * e, 12 * e, 0xFFFFFFFFu, false},
        {"mirror clipped bottom", 420.5f, 590.5f, 400.5f, 610.5f, 0, 0, 20 * e, 20 * e, 0xFFFFFFFFu, false},
        {"darkened", 500.5f, 500.5f, 523.5f, 517.5f, 0, 0, 23 * e, 17 * e, 0xFF9F9F9Fu, false},
        {"half faded", 300.5f, 300.5f, 320.5f, 320.5f, 0, 0, 20 * e, 20 * e, 0x80FFFFFFu, false},
        {"bilinear", 100.5f, 450.5f, 124.5f, 474.5f, 0, 0, 20 * e, 20 * e, 0xFFFFFFFFu, true},
    };
    auto draw = [&](const RectCase& c, bool fast, bool vector) { return Draw(c, t, fast, vector, Format::R5G6B5); };
    for (const RectCase& c : cases) {
        const std::vector<uint32_t> want = draw(c, false, false);
        // The clear colour is reduced to 5-6-5 too and need not read back as it was given. No
        // rectangle here reaches the top left pixel, so that pixel supplies the background.
        const uint32_t background = want[0];
        int drawn = 0;
        for (uint32_t p : want) drawn += p != background;
        EXPECT_GT(drawn, 0) << c.name;
        for (bool vector : {false, true}) {
            const std::vector<uint32_t> got = draw(c, true, vector);
            int differing = 0;
            for (size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
            EXPECT_EQ(differing, 0) << c.name << (vector ? " (vector)" : " (portable)");
        }
    }
    t->Release();
}

TEST(FastPaths, VectorRectangleBlendMatchesThePortableRows) {
    // Null when the processor has no suitable instructions; there is then nothing to compare.
    const kernels::RowKernels* vec = kernels::Vector();
    if (!vec) GTEST_SKIP() << "no vector instructions on this processor";
    // A fixed seed gives the same pixels on each run, so a failing width can be repeated.
    platform::SRand(21);
    constexpr int kStride = 64;
    std::vector<uint32_t> src(kStride * 9), a(kStride * 9), b;
    // Two random numbers shifted apart reach the alpha byte as well as the colours.
    for (uint32_t& p : src) p = uint32_t(platform::Rand()) << 17 ^ uint32_t(platform::Rand()) << 2;
    // Every width from 1 to 40 covers whole blocks as well as each possible rest at the end of a
    // row.
    for (int w = 1; w <= 40; ++w) {
        for (uint32_t& p : a) p = 0xFF000000u | (uint32_t(platform::Rand()) << 9 ^ uint32_t(platform::Rand()));
        b = a;
        // Target and source start at different odd places and have different strides, 64 and 67,
        // so neither a shared alignment nor a shared stride can be relied on.
        vec->blendSrcAlphaRect(a.data() + 1, kStride, src.data() + 2, kStride + 3, w, 5);
        kernels::Portable().blendSrcAlphaRect(b.data() + 1, kStride, src.data() + 2, kStride + 3, w, 5);
        // The whole buffers are compared, including the pixels around the rectangle that must stay
        // untouched.
        ASSERT_EQ(a, b) << "width " << w;
    }
}

// Every source alpha against every pair of source and frame channel values, whatever the frame's
// own alpha byte holds.
TEST(FastPaths, VectorBlendMatchesThePortableOneForEveryInput) {
    const kernels::RowKernels* vec = kernels::Vector();
    if (!vec) GTEST_SKIP() << "no vector instructions on this processor";
    std::vector<uint32_t> src(256 * 256), a(256 * 256), b;
    for (uint32_t alpha = 0; alpha < 256; ++alpha) {
        for (uint32_t i = 0; i < 256 * 256; ++i) {
            // The low byte of i is the source value and the high byte the frame value, so 65536
            // pixels hold every pair once: 0x1234 gives s 0x34 and d 0x12.
            const uint32_t s = i & 0xFF, d = i >> 8;
            // The inverted and the XORed values run through all 256 values too, so green and blue
            // also meet every pair, in another order than red. Channels that got mixed up would be
            // noticed.
            src[i] = alpha << 24 | s << 16 | (255 - s) << 8 | (s ^ 0x5A);
            // Since 7 is odd, d * 7 takes every value of a byte, so the frame's alpha varies
            // independently of what is expected of the colours.
            a[i] = (d * 7 & 0xFF) << 24 | d << 16 | (255 - d) << 8 | (d ^ 0xA5);
        }
        b = a;
        vec->blendSrcAlpha(a.data(), src.data(), int(src.size()));
        kernels::Portable().blendSrcAlpha(b.data(), src.data(), int(src.size()));
        ASSERT_EQ(a, b) << "alpha " << alpha;
    }
}

// Rows blended in pairs and a last row on its own: every height, on rows that end in part-blocks.
TEST(FastPaths, VectorRectangleBlendMatchesForEveryHeight) {
    const kernels::RowKernels* vec = kernels::Vector();
    if (!vec) GTEST_SKIP() << "no vector instructions on this processor";
    platform::SRand(5);
    constexpr int kStride = 48;
    std::vector<uint32_t> src(kStride * 9), a(kStride * 9), b;
    for (uint32_t& p : src) p = uint32_t(platform::Rand()) << 17 ^ uint32_t(platform::Rand()) << 2;
    // A step of 5 moves the transparent texel along by one place in each group of four: indices 0,
    // 5, 10 and 15 are the places 0, 1, 2 and 3.
    for (int i = 0; i < kStride * 9; i += 5) src[size_t(i)] &= 0x00FFFFFFu;  // some fully transparent texels
    for (int w : {1, 4, 9, 12, 20, 21, 28, 36, 40})
        for (int h = 1; h <= 7; ++h) {
            for (uint32_t& p : a) p = 0xFF000000u | (uint32_t(platform::Rand()) << 9 ^ uint32_t(platform::Rand()));
            b = a;
            // The target's stride equals the width, so the pixel after a row's end is the first of
            // the next row. A blend that wrote past its row would spoil pixels that are still to
            // be blended or already done.
            vec->blendSrcAlphaRect(a.data() + 3, w, src.data() + 1, kStride, w, h);  // rows that touch
            kernels::Portable().blendSrcAlphaRect(b.data() + 3, w, src.data() + 1, kStride, w, h);
            ASSERT_EQ(a, b) << "width " << w << " height " << h;
        }
}

// Sampling and blending whole rows in one call gives what sampling a row and then blending it gives,
// for both builds, on every texture size, with coordinates that wrap and rows of every length.
TEST(FastPaths, RowsSampledAndBlendedInOneCallMatchSampleThenBlend) {
    // The portable set is tested as well: its combined call has to match its own two separate
    // steps.
    std::vector<const kernels::RowKernels*> sets = {&kernels::Portable()};
    if (kernels::Vector()) sets.push_back(kernels::Vector());
    // Coordinates are fixed point with 32 bits after the point, counted in texels, so this is a
    // step of exactly one texel.
    const int64_t one = int64_t(1) << 32;
    platform::SRand(33);
    // Sides of 1, 2, 16, 32, 512 and 1024. With a side of 1 each neighbour wraps to the same
    // texel.
    for (int log2 : {0, 1, 4, 5, 9, 10}) {
        const int size = 1 << log2;
        std::vector<uint32_t> texels(size_t(size) * size);
        for (uint32_t& t : texels) t = uint32_t(platform::Rand()) << 17 ^ uint32_t(platform::Rand()) << 3 ^ uint32_t(platform::Rand());
        struct Steps {
            int64_t du, dv;
        };
        // Slanted steps in both directions: a shrink or stretch along the row, a mirrored one, and
        // one that moves more than a texel down per pixel.
        for (const Steps st : {Steps{one * 5 / 6, -one / 4}, Steps{-one, one / 3}, Steps{one / 7, one * 3 / 2}}) {
            std::vector<uint32_t> frame(64 * 48), expect;
            for (uint32_t& p : frame) p = 0xFF000000u | (uint32_t(platform::Rand()) << 9 ^ uint32_t(platform::Rand()));
            std::vector<kernels::SampledRow> rows;
            for (int r = 0; r < 48; ++r) {
                // Lengths from 1 to 40 starting at 0 to 22: the last pixel is at most 22 + 39 =
                // 61, so a row stays inside its own 64 pixels and no two rows overlap.
                const int n = r % 40 + 1, x = r % 23;
                // Starts on both sides of the texture's edges, so some neighbours wrap.
                const int64_t fu = (int64_t(r * 37 % (2 * size + 3)) - size) * one + int64_t(platform::Rand()) * 65537;
                // The whole part runs from -1 to size, before the random part is taken off: with a
                // side of 16, row 1 starts from 11 % 18 - 1 = 10.
                const int64_t fv = (int64_t(r * 11 % (size + 2)) - 1) * one - int64_t(platform::Rand()) * 131071;
                // The target points into the common start frame, which is never written. Each user
                // below turns it into an offset and applies that to its own copy.
                rows.push_back({frame.data() + r * 64 + x, n, fu, fv});
            }
            for (const kernels::RowKernels* k : sets) {
                std::vector<uint32_t> got = frame, samples(64);
                expect = frame;
                // Taken by value, so moving the target leaves the list as it was for the next set.
                for (kernels::SampledRow row : rows) {
                    // The expected frame comes from the two portable steps, whichever set is being
                    // tested.
                    kernels::Portable().bilinearPow2(samples.data(), row.n, texels.data(), log2, row.fu, row.fv, st.du,
                                                     st.dv);
                    kernels::Portable().blendSrcAlpha(expect.data() + (row.dst - frame.data()), samples.data(), row.n);
                    row.dst = got.data() + (row.dst - frame.data());
                    k->bilinearBlendRows(&row, 1, texels.data(), log2, st.du, st.dv);
                }
                ASSERT_EQ(got, expect) << "side " << size << (k == &kernels::Portable() ? " portable" : " vector");
                std::vector<uint32_t> all = frame;
                std::vector<kernels::SampledRow> moved = rows;
                for (kernels::SampledRow& row : moved) row.dst = all.data() + (row.dst - frame.data());
                // The same rows once more in a single call, which may treat several of them
                // together. As they do not overlap, the result must equal the one built row by
                // row.
                k->bilinearBlendRows(moved.data(), int(moved.size()), texels.data(), log2, st.du, st.dv);
                ASSERT_EQ(all, expect) << "side " << size << ", all rows in one call";
                // The vector sampling on its own, too.
                for (const kernels::SampledRow& row : rows) {
                    // Longer than the longest row of 40, so a write past the row's end would
                    // differ from the zeros in the other buffer.
                    std::vector<uint32_t> a(64), b(64);
                    k->bilinearPow2(a.data(), row.n, texels.data(), log2, row.fu, row.fv, st.du, st.dv);
                    kernels::Portable().bilinearPow2(b.data(), row.n, texels.data(), log2, row.fu, row.fv, st.du, st.dv);
                    ASSERT_EQ(a, b) << "side " << size;
                }
            }
        }
    }
}

}  // namespace
