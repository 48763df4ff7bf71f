// The renderer's log blocks, error boxes, device loss and reset, and display-mode lookup.
#include "engine/core/settings.h"
#include "engine/renderer/renderer.h"

#include "engine/core/log.h"
#include "platform/os/message_box.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::gfx;

namespace {

// Takes the renderer through start, restart, device loss and injected failures, and compares its
// log, message boxes and global state with what is expected. The fixture opens a new log in a
// temporary directory before each test and lets the renderer clean up while that log is still
// open. The log pointer, the window mode, the injected faults and the mode list are global, so
// SetUp and TearDown put them back between tests. Most log checks compare whole blocks, so a
// changed word, blank line or order of steps fails them.
const std::string kRule(47, '-');

// Builds the banner that opens each block: an empty line, then the name between two rules.
std::string Head(const std::string& name) { return "\n" + kRule + "\n" + name + "\n" + kRule + "\n"; }

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppLog = Log::Open((dir.path() / "test.log").string().c_str());
        platform::ClearRecordedMessageBoxes();
        // Tests start in windowed mode; those that need full screen set this before InitD3D or
        // ReInitD3D reads it.
        FullScreen = 0;
    }
    void TearDown() override {
        // Must come before the log is closed and deleted, because Cleanup logs every object it
        // releases.
        MainRenderer.Cleanup();
        // Faults and modes outlive the fixture, so a test that left them set would make later ones
        // fail.
        platform::gfx::testing::InjectedFaults() = {};
        platform::gfx::testing::SetModeList({});
        AppLog->Close();
        delete AppLog;
        AppLog = nullptr;
    }
    // Everything after the "Started:" line and its blank line.
    std::string LogText() const {
        const std::string all = testsupport::ReadText(dir.path() / "test.log");
        const size_t start = all.find("\n\n");
        return start == std::string::npos ? all : all.substr(start + 2);
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : platform::RecordedMessageBoxes()) texts.push_back(box.text);
        return texts;
    }
    testsupport::TempDir dir;
};

// Written by InitD3D in both window modes, but not by ReInitD3D.
const std::string kCapsLines = "Device capabilities:\nMaxTextureSize: 4096 x 4096\nMaxTextureAspectRatio: 1\n\n";

TEST_F(RendererTest, WindowedInitLogsItsBlock) {
    ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
    // In windowed mode the size, depth and vsync lines are missing. Format 22 is X8R8G8B8 in
    // Direct3D's numbering.
    EXPECT_EQ(LogText(), Head("InitD3D") +
                             "DirectX 8 or better installed\n\n"
                             "InitD3D -> Direct3DCreate8   OK\n"
                             "InitD3D -> Windowed = TRUE\n"
                             "InitD3D -> BackBufferFormat =  22\n"
                             "InitD3D -> pD3D-> CreateDevice   OK\n\n" +
                             kCapsLines +
                             "InitD3D -> InitScene   OK\n"
                             "InitD3D -> CreateVB   OK\n"
                             "InitD3D -> CreateSystemFont   OK\n\n");
    EXPECT_TRUE(Boxes().empty());
    ASSERT_NE(pd3dDevice, nullptr);
    EXPECT_EQ(ScreenWidth, 800);
    EXPECT_EQ(ScreenHeight, 600);
    EXPECT_EQ(DisplayDepth, 32);
    EXPECT_TRUE(PresentParams.windowed);
    EXPECT_EQ(pSpriteVB->Length(), 96u);
    EXPECT_EQ(pViewportVB->Length(), 64u);
    EXPECT_NE(pSystemFont, nullptr);
}

TEST_F(RendererTest, FullScreenInitLogsTheParameters) {
    FullScreen = 1;
    // In full screen the depth argument selects the back buffer format: 16 gives format 23, which
    // is R5G6B5.
    ASSERT_EQ(MainRenderer.InitD3D(800, 600, 16, 0), 0);
    EXPECT_EQ(LogText(), Head("InitD3D") +
                             "DirectX 8 or better installed\n\n"
                             "InitD3D -> Direct3DCreate8   OK\n"
                             "InitD3D -> Windowed = FALSE\n"
                             "InitD3D -> Screen Width = 800\n"
                             "InitD3D -> Screen Height = 600\n"
                             "InitD3D -> Depth = 16\n"
                             "InitD3D -> VSync = 0\n"
                             "InitD3D -> BackBufferFormat =  23\n\n"
                             "InitD3D -> pD3D-> CreateDevice   OK\n\n" +
                             kCapsLines +
                             "InitD3D -> InitScene   OK\n"
                             "InitD3D -> CreateVB   OK\n"
                             "InitD3D -> CreateSystemFont   OK\n\n");
    EXPECT_TRUE(pd3dDevice->Is16Bit());
    EXPECT_FALSE(PresentParams.vsync);
}

TEST_F(RendererTest, FullScreenWithAMissingDepthFailsToCreateTheDevice) {
    FullScreen = 1;
    // No format belongs to a depth of 3, so the log shows format 0 and device creation fails. The
    // parameters are logged before the attempt, so they can be read even though it failed.
    EXPECT_EQ(MainRenderer.InitD3D(800, 600, 3, 1), E_FAIL);
    const std::string log = LogText();
    EXPECT_NE(log.find("InitD3D -> Depth = 3\nInitD3D -> VSync = 1\nInitD3D -> BackBufferFormat =  0\n\n"
                       "InitD3D -> ERROR_NOD3DDEVICE\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("CreateDevice   OK"), std::string::npos);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"ERROR_NOD3DDEVICE"});
    EXPECT_EQ(pd3dDevice, nullptr);
}

TEST_F(RendererTest, EachFailureLogsAndShowsItsBox) {
    struct Case {
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*inject)(platform::gfx::testing::Faults&);
        const char* logLine;
        const char* boxStart;
    };
    const Case cases[] = {
        {[](auto& f) { f.unavailable = true; }, "InitD3D -> ERROR_NODIRECTX8\n",
         "ERROR_NODIRECTX8\nGame requires DirectX 8 or better installed.\nPlease, update DirectX version from:\n"},
        {[](auto& f) { f.createReturnsNull = true; }, "InitD3D -> ERROR_NODIRECT3D\n", "ERROR_NODIRECT3D"},
        {[](auto& f) { f.deviceCreationFails = true; }, "InitD3D -> ERROR_NOD3DDEVICE\n", "ERROR_NOD3DDEVICE"},
        {[](auto& f) { f.vertexBufferFails = true; }, "InitD3D -> ERROR_CANTCREATEVB\n", "ERROR_CANTCREATEVB"},
    };
    for (const Case& c : cases) {
        // A case can fail halfway, as when the vertex buffer fails after the device was made, so
        // whatever it left is released before the next one starts.
        MainRenderer.Cleanup();
        platform::ClearRecordedMessageBoxes();
        // Cleared first so that each case runs with exactly one fault.
        platform::gfx::testing::InjectedFaults() = {};
        c.inject(platform::gfx::testing::InjectedFaults());
        EXPECT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), E_FAIL) << c.logLine;
        // The log keeps growing over the cases, so the line is searched for in all of it. This
        // works because each case has a line of its own.
        EXPECT_NE(LogText().find(c.logLine), std::string::npos) << c.logLine;
        ASSERT_EQ(Boxes().size(), 1u) << c.logLine;
        // Searching backwards from position 0 can match just at the start, so this asks whether
        // the box text begins with boxStart.
        EXPECT_EQ(Boxes()[0].rfind(c.boxStart, 0), 0u) << Boxes()[0];
    }
    // The download address follows the last line of the first box.
    platform::gfx::testing::InjectedFaults() = {};
}

TEST_F(RendererTest, AFontThatCannotBeMadeIsLoggedAsSuch) {
    platform::gfx::testing::InjectedFaults().fontCreationFails = true;
    // Unlike the other faults, a missing system font does not stop the start: the call succeeds,
    // no box appears, and pSystemFont stays null for its users to check.
    ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
    const std::string log = LogText();
    EXPECT_NE(log.find("InitD3D -> CreateVB   OK\nInitD3D -> CreateSystemFont   FAILED\n\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("CreateSystemFont   OK"), std::string::npos);
    EXPECT_EQ(pSystemFont, nullptr);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RendererTest, ReInitWritesCleanupThenItsOwnBlockWithoutCaps) {
    ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
    // Remembers where the first block ends, so that the comparison below covers just what
    // ReInitD3D adds.
    const size_t initLength = LogText().size();
    FullScreen = 1;
    ASSERT_EQ(MainRenderer.ReInitD3D(800, 600, 16, 1), 0);
    // The font and the vertex buffers are released before the device that made them, and the
    // device before the Direct3D object. All of that happens before the new device is created.
    EXPECT_EQ(LogText().substr(initLength), Head("Cleanup") +
                                                "pSystemFont -> Release\n"
                                                "pSpriteVB -> Release\n"
                                                "pViewportVB -> Release\n"
                                                "pd3dDevice -> Release\n"
                                                "pD3D -> Release\n" +
                                                Head("ReInitD3D") +
                                                "\nReInitD3D -> Direct3DCreate8   OK\n"
                                                "ReInitD3D -> Windowed = FALSE\n"
                                                "ReInitD3D -> Screen Width = 800\n"
                                                "ReInitD3D -> Screen Height = 600\n"
                                                "ReInitD3D -> Depth = 16\n"
                                                "ReInitD3D -> VSync = 1\n"
                                                "ReInitD3D -> BackBufferFormat =  23\n\n"
                                                "ReInitD3D -> pD3D-> CreateDevice   OK\n\n"
                                                "ReInitD3D -> InitScene   OK\n"
                                                "ReInitD3D -> CreateVB   OK\n"
                                                "ReInitD3D -> CreateSystemFont   OK\n\n");
    EXPECT_EQ(DisplayDepth, 16);
}

TEST_F(RendererTest, FailedReInitLeavesNoDeviceAndCleanupWritesNothing) {
    ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
    FullScreen = 1;
    // ReInitD3D releases the old device before it tries the new mode, so after a failure there is
    // none to fall back on.
    EXPECT_EQ(MainRenderer.ReInitD3D(800, 600, 3, 1), E_FAIL);
    EXPECT_EQ(pd3dDevice, nullptr);
    // CheckDevice returns 1 when the frame must be skipped, and a missing device counts as such a
    // case.
    EXPECT_EQ(MainRenderer.CheckDevice(), 1);
    // Taken after the failure, so it includes that block. With nothing left to release, Cleanup
    // must not write even its banner.
    const size_t length = LogText().size();
    MainRenderer.Cleanup();
    EXPECT_EQ(LogText().size(), length);
    // Asking for a texture without a device gives null rather than a crash.
    EXPECT_EQ(CreateTextureFor(pd3dDevice, 16, Format::A8R8G8B8), nullptr);
}

TEST_F(RendererTest, LostDeviceSkipsFramesThenResetRestoresStatesAndFont) {
    ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
    Texture* texture = CreateTextureFor(pd3dDevice, 4, Format::A8R8G8B8);
    // Marks one pixel so that its survival can be checked after the reset.
    texture->GetSurfaceLevel(0)->Pixels()[5] = 0xFF123456u;
    EXPECT_EQ(MainRenderer.CheckDevice(), 0);
    pd3dDevice->SimulateLoss();
    // As long as the device is lost, each call reports a skipped frame and no reset takes place.
    EXPECT_EQ(MainRenderer.CheckDevice(), 1);
    EXPECT_EQ(MainRenderer.CheckDevice(), 1);
    pd3dDevice->SimulateRestore();
    EXPECT_EQ(MainRenderer.CheckDevice(), 1);  // the frame of the reset is skipped too
    EXPECT_EQ(pd3dDevice->TestCooperativeLevel(), CooperativeLevel::Ok);
    // A reset puts render states back to their defaults, where blending is off, so a 1 here shows
    // that the scene states were set again.
    EXPECT_EQ(pd3dDevice->GetRenderState(RenderState::AlphaBlendEnable), 1u);
    EXPECT_NE(pSystemFont, nullptr);
    EXPECT_EQ(MainRenderer.CheckDevice(), 0);
    // The texture keeps its contents through loss and reset, so it does not have to be loaded
    // again.
    EXPECT_EQ(texture->Level()->Pixels()[5], 0xFF123456u);
    texture->Release();
}

TEST_F(RendererTest, SceneStatesAreThoseOfASpriteRenderer) {
    ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
    const Device& d = *pd3dDevice;
    EXPECT_EQ(d.GetRenderState(RenderState::CullMode), uint32_t(kCullNone));
    EXPECT_EQ(d.GetRenderState(RenderState::Lighting), 0u);
    EXPECT_EQ(d.GetRenderState(RenderState::ZWriteEnable), 0u);
    EXPECT_EQ(d.GetRenderState(RenderState::AlphaBlendEnable), 1u);
    EXPECT_EQ(d.GetRenderState(RenderState::SrcBlend), uint32_t(kBlendSrcAlpha));
    EXPECT_EQ(d.GetRenderState(RenderState::DestBlend), uint32_t(kBlendInvSrcAlpha));
    // With a reference of 0 and the comparison "greater", pixels with zero alpha are dropped and
    // all others go on to blending.
    EXPECT_EQ(d.GetRenderState(RenderState::AlphaTestEnable), 1u);
    EXPECT_EQ(d.GetRenderState(RenderState::AlphaRef), 0u);
    EXPECT_EQ(d.GetRenderState(RenderState::AlphaFunc), uint32_t(kCmpGreater));
    EXPECT_EQ(d.GetTextureStageState(0, TextureStageState::AlphaOp), uint32_t(kOpModulate));
    EXPECT_EQ(d.GetTextureStageState(0, TextureStageState::MinFilter), uint32_t(kFilterPoint));
    const Matrix p = d.GetTransform(TransformKind::Projection);
    // Clip space is 2 units wide, so one pixel is 2 / 800 of it, and a sprite 400 pixels wide
    // covers 400 * 2 / 800 = 1 unit, half the screen.
    EXPECT_FLOAT_EQ(p.m[0][0], 2.0f / 800);
    EXPECT_FLOAT_EQ(p.m[1][1], 2.0f / 600);
}

TEST_F(RendererTest, DisplayModeLookupNeedsAnExactMatch) {
    ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
    // Each size is listed with a single format, so the same 800 x 600 must be found as R5G6B5 and
    // missed as X8R8G8B8. A lookup that compares the size alone would fail here.
    platform::gfx::testing::SetModeList({{640, 480, 60, Format::X8R8G8B8}, {800, 600, 60, Format::R5G6B5}});
    EXPECT_EQ(MainRenderer.IsDisplayModeAvailable(800, 600, Format::R5G6B5), 1);
    EXPECT_EQ(MainRenderer.IsDisplayModeAvailable(800, 600, Format::X8R8G8B8), 0);
    EXPECT_EQ(MainRenderer.IsDisplayModeAvailable(640, 480, Format::X8R8G8B8), 1);
    EXPECT_EQ(MainRenderer.IsDisplayModeAvailable(1024, 768, Format::X8R8G8B8), 0);
}

}  // namespace
