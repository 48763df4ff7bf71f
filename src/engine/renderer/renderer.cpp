// The graphics device's owner: creation, loss and reset, re-creation and release, all logged.
#include "engine/renderer/renderer.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/window.h"
#include "platform/gfx/matrix.h"

#include <string>

using namespace platform::gfx;
using platform::Failed;

Renderer MainRenderer;
// May be set while pd3dDevice is null, namely after device creation has failed; Cleanup has a
// branch for that state.
Graphics* pD3D = nullptr;
Device* pd3dDevice = nullptr;
VertexBuffer* pSpriteVB = nullptr;
VertexBuffer* pViewportVB = nullptr;
DiagnosticFont* pSystemFont = nullptr;
std::optional<FontDescription> SystemFontHandle;
int ScreenWidth = 0;
int ScreenHeight = 0;
int DisplayDepth = 0;
// Outlives device creation because CheckDevice resets a lost device with these same parameters.
PresentParameters PresentParams;

namespace {

constexpr const char* kDownloadAddress = "https://www.libsdl.org/";

// `name` has to bring its own line end, as in "Cleanup\n"; otherwise the lower rule would follow
// it on the same line.
void LogBlockHead(const char* name) {
    const std::string rule(47, '-');
    Log::Write(AppLog, "\n%s\n%s%s\n", rule.c_str(), name, rule.c_str());
}

}  // namespace

int Renderer::InitD3D(int width, int height, int depth, int vsync) {
    // Stored before anything can fail. CheckDevice later rebuilds the projection from this width
    // and height.
    ScreenWidth = width;
    ScreenHeight = height;
    DisplayDepth = depth;
    LogBlockHead("InitD3D\n");
    // The graphics layer's own start plays the part of finding the system's graphics library.
    if (!GraphicsAvailable()) {
        Log::Write(AppLog, "InitD3D -> ERROR_NODIRECTX8\n");
        MainWindow.ShowErrorBox((std::string("ERROR_NODIRECTX8\nGame requires DirectX 8 or better installed.\n"
                                             "Please, update DirectX version from:\n") +
                                 kDownloadAddress)
                                    .c_str());
        return E_FAIL;
    }
    Log::Write(AppLog, "DirectX 8 or better installed\n\n");
    // Kept in the object for ReInitD3D, which creates its graphics object through this pointer and
    // fails while it is still null.
    createGraphics_ = CreateGraphics;
    pD3D = createGraphics_(kSdkVersion);
    if (!pD3D) {
        Log::Write(AppLog, "InitD3D -> ERROR_NODIRECT3D\n");
        MainWindow.ShowErrorBox("ERROR_NODIRECT3D");
        return E_FAIL;
    }
    Log::Write(AppLog, "InitD3D -> Direct3DCreate8   OK\n");
    return CreateDeviceAndScene("InitD3D", width, height, depth, vsync, true);
}

// Releases the old device and graphics object before creating new ones, so a failure leaves no
// previous device to fall back on. InitD3D must have got as far as storing the creation function.
int Renderer::ReInitD3D(int width, int height, int depth, int vsync) {
    Cleanup();
    ScreenWidth = width;
    ScreenHeight = height;
    DisplayDepth = depth;
    LogBlockHead("ReInitD3D\n");
    pD3D = createGraphics_ ? createGraphics_(kSdkVersion) : nullptr;
    if (!pD3D) {
        Log::Write(AppLog, "ReInitD3D -> ERROR_NODIRECT3D\n");
        MainWindow.ShowErrorBox("ERROR_NODIRECT3D");
        return E_FAIL;
    }
    Log::Write(AppLog, "\nReInitD3D -> Direct3DCreate8   OK\n");
    return CreateDeviceAndScene("ReInitD3D", width, height, depth, vsync, false);
}

// The part shared by both inits; `prefix` names the caller in the log. It expects a valid pD3D. A
// failure does not undo earlier steps: what was created stays in the globals until Cleanup
// releases it.
int Renderer::CreateDeviceAndScene(const char* prefix, int width, int height, int depth, int vsync, bool logCaps) {
    // Starts from defaults so that full-screen values from an earlier init do not carry over into
    // a windowed one.
    PresentParams = PresentParameters{};
    DisplayMode desktop;
    if (FullScreen) {
        PresentParams.backBufferWidth = uint32_t(width);
        PresentParams.backBufferHeight = uint32_t(height);
        PresentParams.backBufferCount = 1;
        // Full screen takes nothing from the desktop mode; the query merely has to succeed. The
        // windowed branch below does use its format.
        if (Failed(pD3D->GetAdapterDisplayMode(0, &desktop))) {
            // Silent before; a start that ends without a word helps nobody.
            Log::Write(AppLog, "%s -> GetAdapterDisplayMode   FAILED\n", prefix);
            return E_FAIL;
        }
        PresentParams.windowed = false;
        Log::Write(AppLog, "%s -> Windowed = FALSE\n", prefix);
        PresentParams.vsync = vsync != 0;
        Log::Write(AppLog, "%s -> Screen Width = %d\n", prefix, width);
        Log::Write(AppLog, "%s -> Screen Height = %d\n", prefix, height);
        Log::Write(AppLog, "%s -> Depth = %d\n", prefix, depth);
        Log::Write(AppLog, "%s -> VSync = %d\n", prefix, vsync);
        PresentParams.refreshRate = 0;
        // 16 and 32 bits map to a fixed format; another depth passes Unknown on to CreateDevice.
        PresentParams.backBufferFormat = depth == 16 ? Format::R5G6B5 : depth == 32 ? Format::X8R8G8B8 : Format::Unknown;
        Log::Write(AppLog, "%s -> BackBufferFormat =  %d\n\n", prefix, int(PresentParams.backBufferFormat));
    } else {
        if (Failed(pD3D->GetAdapterDisplayMode(0, &desktop))) {
            Log::Write(AppLog, "%s -> GetAdapterDisplayMode   FAILED\n", prefix);
            return E_FAIL;
        }
        PresentParams.windowed = true;
        Log::Write(AppLog, "%s -> Windowed = TRUE\n", prefix);
        // A window takes over the desktop's pixel format. The requested size, depth and vsync are
        // not put into the parameters here; the size still reaches InitScene below.
        PresentParams.backBufferFormat = desktop.format;
        Log::Write(AppLog, "%s -> BackBufferFormat =  %d\n", prefix, int(PresentParams.backBufferFormat));
    }

    // A success status with a null pointer counts as failure too. The pointer is then cleared
    // explicitly, because a null device is what the other methods test for.
    if (Failed(pD3D->CreateDevice(0, PresentParams, &pd3dDevice)) || !pd3dDevice) {
        pd3dDevice = nullptr;
        Log::Write(AppLog, "%s -> ERROR_NOD3DDEVICE\n", prefix);
        MainWindow.ShowErrorBox("ERROR_NOD3DDEVICE");
        return E_FAIL;
    }
    Log::Write(AppLog, "%s -> pD3D-> CreateDevice   OK\n\n", prefix);

    // Asked for by InitD3D alone, so a re-creation does not log the capabilities again.
    if (logCaps) {
        Caps caps;
        pD3D->GetDeviceCaps(0, &caps);
        Log::Write(AppLog, "Device capabilities:\n");
        Log::Write(AppLog, "MaxTextureSize: %d x %d\n", int(caps.maxTextureWidth), int(caps.maxTextureHeight));
        Log::Write(AppLog, "MaxTextureAspectRatio: %d\n\n", int(caps.maxTextureAspectRatio));
    }

    InitScene(width, height);
    Log::Write(AppLog, "%s -> InitScene   OK\n", prefix);
    if (CreateVB() != 0) {
        Log::Write(AppLog, "%s -> ERROR_CANTCREATEVB\n", prefix);
        MainWindow.ShowErrorBox("ERROR_CANTCREATEVB");
        return E_FAIL;
    }
    Log::Write(AppLog, "%s -> CreateVB   OK\n", prefix);
    // The one step that may fail without failing the init: the result is still 0 and pSystemFont
    // stays null, so users of the font must test it.
    if (CreateSystemFont())
        Log::Write(AppLog, "%s -> CreateSystemFont   OK\n\n", prefix);
    else
        Log::Write(AppLog, "%s -> CreateSystemFont   FAILED\n\n", prefix);
    return 0;
}

// Meant to run before a frame is drawn. A lost device is left alone until it reports NotReset;
// then it is reset and its state rebuilt. That frame is skipped as well, and drawing resumes once
// a later call finds neither state.
int Renderer::CheckDevice() {
    if (!pd3dDevice) return 1;
    switch (pd3dDevice->TestCooperativeLevel()) {
        case CooperativeLevel::Lost:
            return 1;
        case CooperativeLevel::NotReset:
            // A failed reset is tried again next frame.
            pd3dDevice->Reset(PresentParams);
            // A reset puts transforms and render states back to their defaults, so the whole 2D
            // setup has to be applied again.
            InitScene(ScreenWidth, ScreenHeight);
            if (pSystemFont) {
                pSystemFont->Release();
                // Built anew from the description that CreateSystemFont stored. If creation fails,
                // the pointer becomes null and does not keep pointing at the released font.
                pSystemFont = SystemFontHandle ? DiagnosticFont::Create(pd3dDevice, *SystemFontHandle) : nullptr;
            }
            return 1;
        default:
            return 0;
    }
}

// Sets all the fixed state for 2D drawing. It runs after device creation and after a reset, so
// state that must survive a reset belongs here.
void Renderer::InitScene(int width, int height) {
    if (!pd3dDevice) return;
    // One unit is one pixel and the origin lies in the middle of the screen: at 640 x 480, x runs
    // from -320 to 320 and y from -240 to 240, upwards. Depth runs from 0 to 1.
    pd3dDevice->SetTransform(TransformKind::Projection, MatrixOrthoLH(float(width), float(height), 0.0f, 1.0f));
    pd3dDevice->SetTransform(TransformKind::World, MatrixIdentity());
    pd3dDevice->SetTransform(TransformKind::View, MatrixIdentity());
    // Quads show whichever way their corners wind, so a mirrored sprite does not vanish.
    pd3dDevice->SetRenderState(RenderState::CullMode, kCullNone);
    pd3dDevice->SetRenderState(RenderState::Lighting, 0);
    // With no depth written, a sprite cannot hide one drawn after it; drawing order decides what
    // lies on top.
    pd3dDevice->SetRenderState(RenderState::ZWriteEnable, 0);
    pd3dDevice->SetRenderState(RenderState::AlphaBlendEnable, 1);
    // Together with the next line this mixes by source alpha: at alpha 0.25 a pixel is a quarter
    // sprite and three quarters background.
    pd3dDevice->SetRenderState(RenderState::SrcBlend, kBlendSrcAlpha);
    pd3dDevice->SetRenderState(RenderState::DestBlend, kBlendInvSrcAlpha);
    // With reference 0 and "greater", pixels of alpha 0 are dropped before blending, where they
    // would have changed nothing.
    pd3dDevice->SetRenderState(RenderState::AlphaTestEnable, 1);
    pd3dDevice->SetRenderState(RenderState::AlphaRef, 0);
    pd3dDevice->SetRenderState(RenderState::AlphaFunc, kCmpGreater);
    // Multiplies texture alpha by vertex alpha, so a sprite can be faded through its vertex
    // colour. The stage's default would take the texture's alpha alone.
    pd3dDevice->SetTextureStageState(0, TextureStageState::AlphaOp, kOpModulate);
}

// Each buffer holds the four corners of one quad. If the second creation fails, the first buffer
// remains in pSpriteVB for Cleanup to release.
int Renderer::CreateVB() {
    if (!pd3dDevice) return E_FAIL;
    if (Failed(pd3dDevice->CreateVertexBuffer(4 * sizeof(SpriteVertex), kFormatSprite, &pSpriteVB))) return E_FAIL;
    if (Failed(pd3dDevice->CreateVertexBuffer(4 * sizeof(PlainVertex), kFormatPlain, &pViewportVB))) return E_FAIL;
    return 0;
}

bool Renderer::CreateSystemFont() {
    // Stored before the creation attempt and kept even if that fails; CheckDevice reads it after a
    // reset.
    SystemFontHandle = FontDescription{12, 700, "Verdana"};
    pSystemFont = DiagnosticFont::Create(pd3dDevice, *SystemFontHandle);
    return pSystemFont != nullptr;
}

// Releases in reverse order of dependence: font and buffers before the device they came from, the
// device before the graphics object. With each pointer cleared, a second call takes the short
// branch and finds nothing left. The log lines appear even for an object that was already null.
void Renderer::Cleanup() {
    if (!pd3dDevice) {
        // A graphics object whose device never came is let go without a log block.
        if (pD3D) pD3D->Release();
        pD3D = nullptr;
        return;
    }
    LogBlockHead("Cleanup\n");
    if (pSystemFont) pSystemFont->Release();
    pSystemFont = nullptr;
    Log::Write(AppLog, "pSystemFont -> Release\n");
    if (pSpriteVB) pSpriteVB->Release();
    pSpriteVB = nullptr;
    Log::Write(AppLog, "pSpriteVB -> Release\n");
    if (pViewportVB) pViewportVB->Release();
    pViewportVB = nullptr;
    Log::Write(AppLog, "pViewportVB -> Release\n");
    pd3dDevice->Release();
    pd3dDevice = nullptr;
    Log::Write(AppLog, "pd3dDevice -> Release\n");
    if (pD3D) pD3D->Release();
    pD3D = nullptr;
    Log::Write(AppLog, "pD3D -> Release\n");
}

// Returns 1 at the first listed mode with exactly this size and format. The refresh rate is not
// compared, so a mode listed at several rates counts at any of them. Without a graphics object the
// answer is 0.
int Renderer::IsDisplayModeAvailable(int width, int height, Format format) {
    if (!pD3D) return 0;
    const uint32_t count = pD3D->GetAdapterModeCount(0);
    for (uint32_t i = 0; i < count; ++i) {
        DisplayMode mode;
        // A mode that cannot be read is passed over and does not end the search.
        if (Failed(pD3D->EnumAdapterModes(0, i, &mode))) continue;
        if (int(mode.width) == width && int(mode.height) == height && mode.format == format) return 1;
    }
    return 0;
}
