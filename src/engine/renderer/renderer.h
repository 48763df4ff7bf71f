// The root of the engine's class chain: owner of the graphics device, its vertex buffers and the
// diagnostic font. One global object, MainRenderer, does the device work.
#pragma once

#include "platform/gfx/device.h"
#include "platform/gfx/font.h"
#include "platform/gfx/graphics.h"
#include "platform/os/status.h"

#include <optional>

class Renderer {
public:
    Renderer() = default;

    // Both return 0 or E_FAIL; every step is logged and every failure shows the error box.
    int InitD3D(int width, int height, int depth, int vsync);
    int ReInitD3D(int width, int height, int depth, int vsync);
    // 1 when this frame must be skipped (the device is lost, was just reset, or does not exist).
    int CheckDevice();
    void Cleanup();
    void InitScene(int width, int height);
    int CreateVB();
    // True when the font exists afterwards.
    bool CreateSystemFont();
    int IsDisplayModeAvailable(int width, int height, platform::gfx::Format format);

private:
    int CreateDeviceAndScene(const char* prefix, int width, int height, int depth, int vsync, bool logCaps);

    platform::gfx::CreateGraphicsFunction createGraphics_ = nullptr;
};

inline constexpr int E_FAIL = platform::kFail;

extern Renderer MainRenderer;

// The device state, shared by every drawable and loader. A null device means there is none and
// frames are skipped; drawing and texture creation then do nothing.
extern platform::gfx::Graphics* pD3D;
extern platform::gfx::Device* pd3dDevice;
extern platform::gfx::VertexBuffer* pSpriteVB;    // 4 sprite vertices (96 bytes)
extern platform::gfx::VertexBuffer* pViewportVB;  // 4 plain vertices (64 bytes)
extern platform::gfx::DiagnosticFont* pSystemFont;
extern std::optional<platform::gfx::FontDescription> SystemFontHandle;  // kept to re-create the font
extern int ScreenWidth;
extern int ScreenHeight;
extern int DisplayDepth;  // the depth given to the last init; the texture format follows it
extern platform::gfx::PresentParameters PresentParams;
