// The device's life: creation, loss and reset, states, textures, surfaces and copies, modes, matrices.
#include "gfx_test_util.h"

#include "platform/gfx/graphics.h"
#include "platform/os/clock.h"
#include "platform/window/display.h"
#include "platform/window/events.h"
#include "platform/window/script.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gfxtest;

namespace {

// The tests drive a software device through its interface and judge it by result codes, by the
// states it reports and by single pixels of its back buffer. Loss follows a fixed path: a lost
// device must first be restored, then reads NotReset, and works again only after a successful
// Reset, which puts the states back to their defaults but keeps textures. Devices, textures and
// surfaces are released by hand at the end of each test. Tests that change process-wide settings,
// such as the clock, the script, the mode list or the injected faults, put them back before they
// end.
TEST(Device, FullScreenCreationNeedsAKnownBackBufferFormat) {
    Graphics g;
    struct Case {
        Format format;
        bool windowed;
        bool created;
    };
    // Full screen takes the two plain colour formats and refuses an unknown one and one with
    // alpha.
    for (const Case& c : {Case{Format::X8R8G8B8, false, true}, Case{Format::R5G6B5, false, true},
                          Case{Format::Unknown, false, false}, Case{Format::A8R8G8B8, false, false},
                          Case{Format::X8R8G8B8, true, true}}) {
        PresentParameters p;
        p.windowed = c.windowed;
        // A windowed device is created with size 0 and takes its size from elsewhere; the checks
        // below still expect 800 by 600.
        p.backBufferWidth = c.windowed ? 0 : 800;
        p.backBufferHeight = c.windowed ? 0 : 600;
        p.backBufferFormat = c.format;
        // Starts as null so that a refused creation can be seen to leave it null.
        Device* d = nullptr;
        EXPECT_EQ(platform::Succeeded(g.CreateDevice(0, p, &d)), c.created) << int(c.format);
        EXPECT_EQ(d != nullptr, c.created);
        if (d) {
            EXPECT_EQ(d->Width(), 800);
            EXPECT_EQ(d->Height(), 600);
            d->Release();
        }
    }
}

TEST(Device, LossSkipsWorkUntilResetAndResourcesSurvive) {
    Device* d = MakeDevice();
    // The colour is the texel's own index, x + 4y, so the loop at the end can check the pixels in
    // memory order: x 2, y 1 is index 6.
    Texture* t = MakeTexture(4, [](int x, int y) { return 0xFF000000u | uint32_t(x + 4 * y); });
    // Set away from its default of 0, so that the reset has something to undo.
    d->SetRenderState(RenderState::AlphaBlendEnable, 1);
    d->SimulateLoss();
    EXPECT_EQ(d->TestCooperativeLevel(), CooperativeLevel::Lost);
    EXPECT_TRUE(platform::Failed(d->Reset(d->Parameters())));  // not while still lost
    EXPECT_TRUE(platform::Failed(d->Present()));
    // Restoring alone does not make the device usable; it only makes a reset possible.
    d->SimulateRestore();
    EXPECT_EQ(d->TestCooperativeLevel(), CooperativeLevel::NotReset);
    EXPECT_TRUE(platform::Succeeded(d->Reset(d->Parameters())));
    EXPECT_EQ(d->TestCooperativeLevel(), CooperativeLevel::Ok);
    // States start again from their defaults; the texture keeps its texels.
    EXPECT_EQ(d->GetRenderState(RenderState::AlphaBlendEnable), 0u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(t->Level()->Pixels()[i], 0xFF000000u | uint32_t(i));
    t->Release();
    d->Release();
}

// The window's state comes from the event pump, fed here by a script as in a scripted run.
TEST(Device, AScriptedMinimiseLosesAFullScreenDeviceUntilItIsReset) {
    // With the clock at 0 the script's times are exact and the test waits for nothing.
    platform::UseVirtualClock(0);
    std::string error;
    ASSERT_TRUE(platform::LoadScript("10 minimize\n20 restore\n30 minimize\n40 restore\n", error)) << error;
    Graphics g;
    PresentParameters full;
    full.backBufferWidth = 800;
    full.backBufferHeight = 600;
    full.backBufferFormat = Format::X8R8G8B8;
    Device* d = nullptr;
    ASSERT_TRUE(platform::Succeeded(g.CreateDevice(0, full, &d)));
    // A control: the same minimise must leave a windowed device alone.
    Device* windowed = MakeDevice();
    const auto pumpAt = [](uint32_t ms) {
        // The difference is unsigned, so the times passed must not go backwards. After pumpAt(10),
        // pumpAt(20) moves the clock on by 10 ms, and the pump then delivers the script lines that
        // are due.
        platform::AdvanceVirtualClock(ms - platform::TimeMs());
        platform::PumpEvents();
    };

    pumpAt(10);
    ASSERT_TRUE(platform::IsWindowMinimised());
    EXPECT_EQ(d->TestCooperativeLevel(), CooperativeLevel::Lost);
    EXPECT_EQ(windowed->TestCooperativeLevel(), CooperativeLevel::Ok);
    EXPECT_TRUE(platform::Failed(d->Clear(0)));
    EXPECT_TRUE(platform::Failed(d->Reset(full))) << "no reset while still minimised";

    pumpAt(20);
    EXPECT_EQ(d->TestCooperativeLevel(), CooperativeLevel::NotReset);
    EXPECT_TRUE(platform::Succeeded(d->Reset(full)));
    EXPECT_EQ(d->TestCooperativeLevel(), CooperativeLevel::Ok);
    // The refused reset during the minimise is not counted.
    EXPECT_EQ(d->ResetCount(), 1u);

    // A minimise that is over before anyone looks still lost the device, as the message loop
    // draws nothing while the window is minimised.
    pumpAt(30);
    // No device is asked for its level between these two pumps. The window is back to normal by
    // now, so the loss has to be remembered and cannot be read from the window's present state.
    pumpAt(40);
    EXPECT_FALSE(platform::IsWindowMinimised());
    EXPECT_EQ(d->TestCooperativeLevel(), CooperativeLevel::NotReset);
    EXPECT_TRUE(platform::Succeeded(d->Reset(full)));
    EXPECT_EQ(d->TestCooperativeLevel(), CooperativeLevel::Ok);
    EXPECT_EQ(windowed->TestCooperativeLevel(), CooperativeLevel::Ok);
    EXPECT_EQ(windowed->ResetCount(), 0u);

    // Script and clock belong to the whole process, and later tests expect the real clock.
    platform::StopScript();
    platform::UseRealClock();
    windowed->Release();
    d->Release();
}

TEST(Device, StatesHoldUntilChanged) {
    Device* d = MakeDevice();
    // Set to something that neither Clear nor Present may disturb.
    d->SetTextureStageState(0, TextureStageState::MinFilter, kFilterLinear);
    d->Clear(0xFF000000u);
    d->Present();
    EXPECT_EQ(d->GetTextureStageState(0, TextureStageState::MinFilter), uint32_t(kFilterLinear));
    EXPECT_EQ(d->GetRenderState(RenderState::AlphaFunc), uint32_t(kCmpGreater));
    // There is only stage 0; a state for stage 1 is refused.
    EXPECT_TRUE(platform::Failed(d->SetTextureStageState(1, TextureStageState::MinFilter, kFilterLinear)));
    d->Release();
}

// Each draw sees the states, texture and transforms as they stand when it is made, also after a reset.
TEST(Device, EveryDrawUsesTheStatesSetBeforeIt) {
    Device* d = MakeDevice();
    Texture* red = MakeTexture(4, [](int, int) { return 0x80FF0000u; });
    Texture* blue = MakeTexture(4, [](int, int) { return 0x800000FFu; });
    // Pixel centres lie on whole coordinates, so 9.5 to 11.5 covers exactly the pixels 10 and 11.
    DrawRect(d, red, 9.5f, 9.5f, 11.5f, 11.5f, 0xFFFFFFFFu);
    EXPECT_EQ(d->BackBufferPixel(10, 10), 0xFF800000u);  // half over black
    // Without blending the texel's colour is written in full and its alpha of 0x80 no longer
    // matters.
    d->SetRenderState(RenderState::AlphaBlendEnable, 0);
    DrawRect(d, red, 19.5f, 9.5f, 21.5f, 11.5f, 0xFFFFFFFFu);
    EXPECT_EQ(d->BackBufferPixel(20, 10), 0xFFFF0000u);
    DrawRect(d, blue, 29.5f, 9.5f, 31.5f, 11.5f, 0xFFFFFFFFu);
    EXPECT_EQ(d->BackBufferPixel(30, 10), 0xFF0000FFu);
    d->SetRenderState(RenderState::AlphaBlendEnable, 1);
    // Only the colour comes from the diffuse value. Alpha is still the texture's 0x80, which
    // halves the green from FF to 80.
    d->SetTextureStageState(0, TextureStageState::ColorOp, kOpSelectDiffuse);
    DrawRect(d, blue, 39.5f, 9.5f, 41.5f, 11.5f, 0xFF00FF00u);
    EXPECT_EQ(d->BackBufferPixel(40, 10), 0xFF008000u);  // the diffuse green at the texture's alpha
    // Moves what follows 10 pixels to the right: the rectangle given at 50 must leave pixel 50
    // black and appear at 60.
    d->SetTransform(TransformKind::World, MatrixTranslation(10.0f, 0.0f, 0.0f));
    d->SetTextureStageState(0, TextureStageState::ColorOp, kOpModulate);
    DrawRect(d, red, 49.5f, 9.5f, 51.5f, 11.5f, 0xFFFFFFFFu);
    EXPECT_EQ(d->BackBufferPixel(50, 10), 0xFF000000u);
    EXPECT_EQ(d->BackBufferPixel(60, 10), 0xFF800000u);
    d->SimulateLoss();
    d->SimulateRestore();
    PresentParameters p = d->Parameters();
    ASSERT_EQ(d->Reset(p), platform::kOk);
    // The projection is set again after the reset, but the world transform is not: the last
    // rectangle lands on pixel 10, so the shift by 10 is gone as well.
    d->SetTransform(TransformKind::Projection, MatrixOrthoLH(800, 600, 0, 1));
    // Pixel (10, 10) still has to lose the half red of the first draw, or the last check would
    // prove less.
    d->Clear(0xFF000000u);
    DrawRect(d, red, 9.5f, 9.5f, 11.5f, 11.5f, 0xFFFFFFFFu);  // blending is off again
    EXPECT_EQ(d->BackBufferPixel(10, 10), 0xFFFF0000u);
    red->Release();
    blue->Release();
    d->Release();
}

TEST(Device, TexturesAreSquareWithOneLevelInTheTwoFormats) {
    Device* d = MakeDevice();
    Texture* t = nullptr;
    // The arguments are the side length and the number of levels.
    EXPECT_TRUE(platform::Succeeded(d->CreateTexture(64, 1, Format::A8R8G8B8, &t)));
    SurfaceDesc desc;
    ASSERT_TRUE(platform::Succeeded(t->GetLevelDesc(0, &desc)));
    EXPECT_EQ(desc.width, 64u);
    EXPECT_EQ(desc.height, 64u);
    EXPECT_EQ(desc.format, Format::A8R8G8B8);
    EXPECT_TRUE(platform::Failed(t->GetLevelDesc(1, &desc)));
    EXPECT_EQ(t->GetSurfaceLevel(1), nullptr);
    t->Release();
    EXPECT_TRUE(platform::Failed(d->CreateTexture(0, 1, Format::A8R8G8B8, &t)));
    EXPECT_TRUE(platform::Failed(d->CreateTexture(16, 2, Format::A8R8G8B8, &t)));
    EXPECT_TRUE(platform::Failed(d->CreateTexture(16, 1, Format::R5G6B5, &t)));
    // Refused creations write null: before them t still held the address of the released texture.
    EXPECT_EQ(t, nullptr);
    d->Release();
}

TEST(Device, FourBitTexturesAreQuantisedWhenTheLockEnds) {
    Texture* t = MakeTexture(2, [](int, int) { return 0x8F1E2D3Cu; }, Format::A4R4G4B4);
    // Each channel keeps its upper four bits, which are then repeated: 8F becomes 88 and 1E
    // becomes 11. The low bits are cut off, not rounded.
    EXPECT_EQ(t->Level()->Pixel(0, 0), 0x88112233u);
    t->Release();
    // The utility kit's creation picks 4-4-4-4 under a 16-bit back buffer.
    Device* d16 = MakeDevice(Format::R5G6B5);
    // Eight bits per channel are asked for, but the device's 16-bit back buffer decides.
    Texture* t16 = CreateTextureFor(d16, 8, Format::A8R8G8B8);
    ASSERT_NE(t16, nullptr);
    EXPECT_EQ(t16->GetFormat(), Format::A4R4G4B4);
    t16->Release();
    d16->Release();
    // Without a device the result is null.
    EXPECT_EQ(CreateTextureFor(nullptr, 8, Format::A8R8G8B8), nullptr);
}

TEST(Surfaces, CopyRectsIsBoundsChecked) {
    Device* d = MakeDevice();
    Surface* src = nullptr;
    ASSERT_TRUE(platform::Succeeded(d->CreateImageSurface(4, 3, Format::A8R8G8B8, &src)));
    // Numbered from 1 in row order, so each copied texel tells where it came from.
    for (int i = 0; i < 12; ++i) src->Pixels()[i] = 0xFF000000u | uint32_t(i + 1);
    Texture* t = nullptr;
    d->CreateTexture(8, 1, Format::A8R8G8B8, &t);
    // Used only while the texture lives, and not released separately.
    Surface* level = t->GetSurfaceLevel(0);
    struct Case {
        Rect rect;
        Point point;
        bool ok;
    };
    // Right and bottom are exclusive, so two texels placed at 6 just fit into 8. Refused are a
    // source wider than 4, a negative source corner, a target ending at 5 + 4 = 9, a rectangle of
    // no width and a negative target.
    for (const Case& c : {Case{{0, 0, 4, 3}, {0, 0}, true}, Case{{1, 1, 3, 3}, {6, 6}, true},
                          Case{{0, 0, 5, 3}, {0, 0}, false}, Case{{-1, 0, 2, 2}, {0, 0}, false},
                          Case{{0, 0, 4, 3}, {5, 0}, false}, Case{{2, 2, 2, 3}, {0, 0}, false},
                          Case{{0, 0, 2, 2}, {-1, 0}, false}}) {
        EXPECT_EQ(platform::Succeeded(CopyRects(*src, &c.rect, 1, *level, &c.point)), c.ok)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
    }
    // Source (3, 2) is index 2 * 4 + 3 = 11 and holds 12. The second copy starts at source (1, 1),
    // index 5, so it brings 6 to (6, 6) and 11 to (7, 7).
    EXPECT_EQ(level->Pixel(3, 2), 0xFF00000Cu);
    EXPECT_EQ(level->Pixel(6, 6), 0xFF000006u);
    EXPECT_EQ(level->Pixel(7, 7), 0xFF00000Bu);
    // Just right of the first copy: still the zero of a new texture.
    EXPECT_EQ(level->Pixel(4, 0), 0u);
    src->Release();
    t->Release();
    d->Release();
}

TEST(Graphics, ModesCapsAndInjectedFaults) {
    // Replaces the list for the whole process. The current display mode checked below has the
    // format of its first entry.
    platform::gfx::testing::SetModeList({{640, 480, 60, Format::X8R8G8B8}, {800, 600, 60, Format::R5G6B5}});
    Graphics* g = CreateGraphics(kSdkVersion);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetAdapterModeCount(0), 2u);
    DisplayMode m;
    ASSERT_TRUE(platform::Succeeded(g->EnumAdapterModes(0, 1, &m)));
    EXPECT_EQ(m.width, 800u);
    EXPECT_EQ(m.format, Format::R5G6B5);
    // Index 2 is one past the last of the two modes.
    EXPECT_TRUE(platform::Failed(g->EnumAdapterModes(0, 2, &m)));
    ASSERT_TRUE(platform::Succeeded(g->GetAdapterDisplayMode(0, &m)));
    EXPECT_EQ(m.format, Format::X8R8G8B8);
    Caps caps;
    ASSERT_TRUE(platform::Succeeded(g->GetDeviceCaps(0, &caps)));
    EXPECT_GE(caps.maxTextureWidth, 1024u);
    platform::gfx::testing::InjectedFaults().displayModeFails = true;
    EXPECT_TRUE(platform::Failed(g->GetAdapterDisplayMode(0, &m)));
    // Later tests share the faults and the list, so both are put back. An empty list brings back
    // the built-in modes, as the count above 0 shows.
    platform::gfx::testing::InjectedFaults() = {};
    platform::gfx::testing::SetModeList({});
    EXPECT_GT(g->GetAdapterModeCount(0), 0u);
    g->Release();
    // A version other than kSdkVersion gets no object.
    EXPECT_EQ(CreateGraphics(119), nullptr);
}

TEST(Matrices, HelpersFollowRowVectorConventions) {
    const Matrix ortho = MatrixOrthoLH(800, 600, 0, 1);
    // The right and lower edge of an 800 by 600 view around the origin lands on 1 and -1, and the
    // far plane on 1.
    Vector3 p = TransformCoord({400, -300, 1}, ortho);
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.y, -1.0f);
    EXPECT_FLOAT_EQ(p.z, 1.0f);
    // A quarter turn takes the x axis to the y axis; with the opposite convention y would be -1.
    // The float angle is not exact, hence the margin.
    p = TransformCoord({1, 0, 0}, MatrixRotationZ(float(M_PI / 2)));
    EXPECT_NEAR(p.x, 0.0f, 1e-6);
    EXPECT_NEAR(p.y, 1.0f, 1e-6);
    // Scale, then move: the translation is not scaled.
    p = TransformCoord({1, 1, 0}, MatrixMultiply(MatrixScaling(2, 3, 1), MatrixTranslation(10, 20, 0)));
    // 1 * 2 + 10 = 12 and 1 * 3 + 20 = 23. Moving first would give 22 and 63.
    EXPECT_FLOAT_EQ(p.x, 12.0f);
    EXPECT_FLOAT_EQ(p.y, 23.0f);
}

}  // namespace
