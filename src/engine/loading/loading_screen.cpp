// The loading screen.
#include "engine/loading/loading_screen.h"

#include "engine/core/handover.h"
#include "engine/drawable/drawable.h"
#include "platform/os/ini.h"

#include <algorithm>
#include <string>

TextureRecord LoadingPictures[kLoadingPictureCount];
TextureRecord LoadingNamePlate;
TextureRecord LoadingProgressBar;
int LoadingProgress = 0;

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr int kPairLeft = 272;
constexpr int kPairTop = 200;
constexpr int kOverlaySide = 256;
// 8 stages of 32 rows make up the 256 rows of the overlay, so this value, kOverlaySide and
// kLastLoadingStage have to change together.
constexpr int kRowsPerStage = 32;
constexpr int kBarLeft = 341;
constexpr int kBarTop = 583;
constexpr int kBarSegmentStep = 10;
constexpr int kMaxBarSegments = 12;
constexpr const char* kSurfacesFile = "Data\\Config\\MenuSurfaces.ini";

void DrawPlain(const TextureRecord& record, double x, double y, int centred, const platform::gfx::Rect* source) {
    FrameDrawable.DrawSprite(record, x, y, 0, centred, kOpaqueWhite, nullptr, source, nullptr, nullptr, 0.0f, 0,
                             nullptr);
}

// The pair for the load in progress, or -1: the menu's, else the world's of a pending level.
int PairIndex() {
    if (MenuLoadPending) return 0;
    // A world outside 0..2 (a damaged pack) has no picture of its own.
    if (LevelLoadPending && WorldIndex >= 0 && WorldIndex <= 2) return WorldIndex + 1;
    return -1;
}

}  // namespace

// Clearing the pointer makes a repeated call do nothing. For LoadingNamePlate it also ends the
// start-up look, since DrawLoadingScreen tests that texture.
void ReleaseTextureRecord(TextureRecord& record) {
    if (record.texture) record.texture->Release();
    record.texture = nullptr;
}

void LoadLoadingTextures() {
    // Even indices are bases and odd ones overlays: picture 5 comes from loading2_2.dds, the
    // overlay of pair 2.
    for (int i = 0; i < kLoadingPictureCount; ++i) {
        const std::string path =
            "data\\menu\\loading" + std::to_string(i / 2) + "_" + std::to_string(i % 2 + 1) + ".dds";
        FrameDrawable.LoadTexture(&LoadingPictures[i], path.c_str(), nullptr);
    }
}

void ReleaseLoadingTextures() {
    for (TextureRecord& record : LoadingPictures) ReleaseTextureRecord(record);
}

void DrawLoadingImagePair(const TextureRecord& base, const TextureRecord& overlay) {
    DrawPlain(base, kPairLeft, kPairTop, 0, nullptr);
    // LoadingProgress is a global that can be set without SetLoadingProgress, so it is limited
    // here; a value above 8 would make `top` negative.
    const int stages = std::clamp(LoadingProgress, 0, kLastLoadingStage);
    // Strip i covers the overlay's lowest 32 * i rows. At progress 2 the tops are 256 (an empty
    // strip), 224 and 192, so the bottom 32 rows are drawn twice and their translucent pixels
    // build up. Stage 8 starts at row 0 and shows the whole overlay.
    for (int i = 0; i <= stages; ++i) {
        const int top = kOverlaySide - kRowsPerStage * i;
        const platform::gfx::Rect rows{0, top, kOverlaySide, kOverlaySide};
        // Moving the target down by `top` keeps the strip's rows where they would lie in the full
        // picture.
        DrawPlain(overlay, kPairLeft, kPairTop + top, 0, &rows);
    }
}

void DrawLoadingScreen(bool withBar) {
    FrameDrawable.Clear(kOpaqueBlack);
    FrameDrawable.SetBrightness(100.0);
    FrameDrawable.BeginScene();
    // The name plate's texture serves as the start-up flag: while it is loaded no picture pair is
    // drawn, and without it `withBar` has no effect.
    const bool startUp = LoadingNamePlate.texture != nullptr;
    if (!startUp) {
        const int pair = PairIndex();
        if (pair >= 0) DrawLoadingImagePair(LoadingPictures[2 * pair], LoadingPictures[2 * pair + 1]);
    }
    if (withBar && startUp) {
        const int x = platform::GetProfileInt("Name", "Xpos", 0, kSurfacesFile);
        const int y = platform::GetProfileInt("Name", "Ypos", 0, kSurfacesFile);
        DrawPlain(LoadingNamePlate, x, y, 1, nullptr);
        // The product is cut to a whole number: stage 5 gives 7.5 and so 7 segments, stage 8 gives
        // exactly 12. The last segment then starts at x = 341 + 110 = 451.
        const int segments = std::min(int(LoadingProgress * 1.5), kMaxBarSegments);
        for (int k = 0; k < segments; ++k) DrawPlain(LoadingProgressBar, kBarLeft + kBarSegmentStep * k, kBarTop, 0, nullptr);
    }
    FrameDrawable.EndScene();
    FrameDrawable.Present();
}

// Draws and presents before returning, so the loading code can call it between two steps without a
// frame loop. An ignored value leaves both the stage and the screen as they are.
void SetLoadingProgress(int n) {
    if (n < 0 || n > kLastLoadingStage) return;
    LoadingProgress = n;
    DrawLoadingScreen(true);
}
