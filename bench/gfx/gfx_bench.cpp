// The cost of a frame's drawing against the cost of copying one frame.
#include "engine/core/settings.h"
#include "engine/drawable/drawable.h"
#include "engine/renderer/renderer.h"
#include "platform/gfx/kernels.h"
#include "platform/os/headless.h"

#include "support/bench_common.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace platform::gfx;

namespace {

// Times sprite drawing, a full-screen fill and presenting, to be set beside a plain frame copy.
// The first of these to run builds one headless 800 by 600 renderer and one sprite through
// TheScene; later ones reuse them, so setup stays outside the timed loops. Nothing clears the
// frame between iterations, so drawing goes over what earlier passes left. The vector switch
// outlives a benchmark too, so the sprite benchmarks set it from their argument and turn it back
// on afterwards.
struct Scene {
    Scene() {
        // The final 0 keeps a video driver already named in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        platform::SetHeadless(true);
        FullScreen = 0;
        MainRenderer.InitD3D(800, 600, 32, 0);
        Texture* t = CreateTextureFor(pd3dDevice, 32, Format::A8R8G8B8);
        // Rows lie 32 pixels apart though the sprite fills only 20, so pixel (0, 1) goes to index
        // 32; 20 / 32 = 0.625 is the used share of each texture side.
        uint32_t* p = t->GetSurfaceLevel(0)->Pixels();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                p[y * 32 + x] = TestSpritePixel(x, y);
        sprite = {t, 20, 20, 20.0f / 32.0f, 20.0f / 32.0f, {0, 0, 20, 20}};
    }
    TextureRecord sprite;
    Drawable draw;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

// 40 by 30 sprites of 20 by 20: the whole screen once.
void DrawSprites(Scene& s, bool transformed) {
    // At 1.2 a sprite is 24 pixels wide on a 20 pixel grid, so neighbours overlap.
    const float scale[2] = {1.2f, 1.2f};
    for (int row = 0; row < 30; ++row)
        for (int col = 0; col < 40; ++col) {
            if (transformed)
                s.draw.DrawSprite(s.sprite, col * 20, row * 20, 0, 0, 0xFFFFFFFFu, nullptr, nullptr, scale, nullptr,
                                  0.3f, 1, nullptr);
            else
                s.draw.DrawSprite(s.sprite, col * 20, row * 20, 0, 0, 0xFFFFFFFFu, nullptr, nullptr, nullptr, nullptr,
                                  0.0f, 0, nullptr);
        }
}

void BM_b_Sprites1200PointBlended(benchmark::State& state) {
    Scene& s = TheScene();
    kernels::SetVectorEnabled(state.range(0) != 0);
    for (auto _ : state) DrawSprites(s, false);
    // Left off, the portable loops would carry over into the next benchmark.
    kernels::SetVectorEnabled(true);
    state.SetItemsProcessed(int64_t(state.iterations()) * 1200);
}

void BM_c_Sprites1200RotatedScaledBilinear(benchmark::State& state) {
    Scene& s = TheScene();
    kernels::SetVectorEnabled(state.range(0) != 0);
    for (auto _ : state) DrawSprites(s, true);
    kernels::SetVectorEnabled(true);
    state.SetItemsProcessed(int64_t(state.iterations()) * 1200);
}

void BM_d_FillRectFullScreen(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) s.draw.FillRect(0x80204060u);
}

void BM_e_PresentHeadless(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) s.draw.Present();
}

}  // namespace

// Argument 1: the vector build of the row loops where the processor has it; 0: the portable one.
BENCHMARK(BM_a_MemcpyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_b_Sprites1200PointBlended)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_c_Sprites1200RotatedScaledBilinear)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_d_FillRectFullScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_e_PresentHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
