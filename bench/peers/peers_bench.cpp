// The sprite drawing of the game measured against two peers on the same work: 1,200 blended
// 20 by 20 sprites over an 800 by 600 frame, plain and rotated, scaled and bilinear.
#include "engine/drawable/drawable.h"
#include "engine/core/settings.h"
#include "engine/renderer/renderer.h"
#include "platform/os/headless.h"

#include "support/bench_common.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace platform::gfx;

namespace {

// Draws the same 40 by 30 grid of sprites through the game's renderer, Pixman and SDL, once plain
// and once turned and scaled, and reports sprites per second for each. The game's renderer is
// built once and shared, while each peer benchmark builds its own frame and sprite before its
// timed loop and frees them on return. All start from TestSpritePixel, but only Pixman's copy is
// premultiplied. The loops hold the grid, cell size, half cell and sprite count as literals, so a
// change to these constants must be carried into them.
constexpr int kWidth = 800, kHeight = 600, kSide = 20;
constexpr float kScale = 1.2f, kAngle = 0.3f;

// Pixman wants premultiplied colour.
uint32_t Premultiplied(uint32_t p) {
    const uint32_t a = p >> 24;
    // Adding 127 rounds to the nearest value: c = 100 with a = 128 gives 12927 / 255 = 50. At c =
    // 255 the result is exactly a, so no channel exceeds its alpha, as premultiplied colour
    // requires.
    auto ch = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | ch(p >> 16 & 0xFF) << 16 | ch(p >> 8 & 0xFF) << 8 | ch(p & 0xFF);
}

struct Ours {
    Ours() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        platform::SetHeadless(true);
        FullScreen = 0;
        MainRenderer.InitD3D(kWidth, kHeight, 32, 0);
        Texture* t = CreateTextureFor(pd3dDevice, 32, Format::A8R8G8B8);
        uint32_t* p = t->GetSurfaceLevel(0)->Pixels();
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) p[y * 32 + x] = TestSpritePixel(x, y);
        // The texture is 32 pixels wide, so the sprite covers 0.625 of it each way; these literals
        // must follow kSide.
        sprite = {t, kSide, kSide, 20.0f / 32.0f, 20.0f / 32.0f, {0, 0, kSide, kSide}};
    }
    TextureRecord sprite;
    Drawable draw;
};

// Built on the first call and kept until exit, so the renderer is initialised once however often
// the library calls a benchmark to settle its iteration count.
Ours& TheGame() {
    static Ours ours;
    return ours;
}

void BM_b_Ours(benchmark::State& state) {
    Ours& s = TheGame();
    for (auto _ : state)
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 40; ++col)
                s.draw.DrawSprite(s.sprite, col * 20, row * 20, 0, 0, 0xFFFFFFFFu, nullptr, nullptr, nullptr, nullptr,
                                  0.0f, 0, nullptr);
    state.SetItemsProcessed(int64_t(state.iterations()) * 1200);
}

void BM_c_Ours(benchmark::State& state) {
    Ours& s = TheGame();
    const float scale[2] = {kScale, kScale};
    for (auto _ : state)
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 40; ++col)
                s.draw.DrawSprite(s.sprite, col * 20, row * 20, 0, 0, 0xFFFFFFFFu, nullptr, nullptr, scale, nullptr,
                                  kAngle, 1, nullptr);
    state.SetItemsProcessed(int64_t(state.iterations()) * 1200);
}

struct Pixman {
    Pixman() : frame(size_t(kWidth) * kHeight, 0xFF102030u), pixels(kSide * kSide) {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) pixels[size_t(y * kSide + x)] = Premultiplied(TestSpritePixel(x, y));
        // The images use the vectors' memory without copying it, so neither vector may be resized
        // while they exist. The last argument is the row length in bytes, here 800 * 4 = 3200.
        dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, frame.data(), kWidth * 4);
        src = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, pixels.data(), kSide * 4);
    }
    // This body runs before the vectors are destroyed, so the images are released while their
    // pixels still exist.
    ~Pixman() {
        pixman_image_unref(src);
        pixman_image_unref(dst);
    }
    std::vector<uint32_t> frame, pixels;
    pixman_image_t* dst = nullptr;
    pixman_image_t* src = nullptr;
};

void BM_b_Pixman(benchmark::State& state) {
    Pixman p;
    for (auto _ : state) {
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 40; ++col)
                pixman_image_composite32(PIXMAN_OP_OVER, p.src, nullptr, p.dst, 0, 0, 0, 0, col * 20, row * 20, kSide,
                                         kSide);
        // Makes the compiler treat the frame's memory as read here, so the drawing counts as used.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 1200);
}

void BM_c_Pixman(benchmark::State& state) {
    Pixman p;
    // Destination to source: around the sprite's centre, turned and scaled as the game draws it.
    const double c = std::cos(kAngle), s = std::sin(kAngle);
    // Side of the square that holds the turned sprite: 24 * (0.955 + 0.296) = 30.02, rounded up to
    // 31. A smaller box would cut off the corners.
    const int box = int(std::ceil(kSide * kScale * (std::abs(c) + std::abs(s))));
    const double half = box / 2.0, mid = kSide / 2.0;
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    // Each call applies after the ones before it, so their order matters: the box centre (15.5,
    // 15.5) moves to the origin, is turned and shrunk there, then moves to the sprite centre (10,
    // 10).
    pixman_transform_translate(&t, nullptr, pixman_double_to_fixed(-half), pixman_double_to_fixed(-half));
    pixman_transform_rotate(&t, nullptr, pixman_double_to_fixed(c), pixman_double_to_fixed(-s));
    // The scale is inverted because the mapping runs from destination to source: 24 drawn pixels
    // span 20 sprite pixels.
    pixman_transform_scale(&t, nullptr, pixman_double_to_fixed(1.0 / kScale), pixman_double_to_fixed(1.0 / kScale));
    pixman_transform_translate(&t, nullptr, pixman_double_to_fixed(mid), pixman_double_to_fixed(mid));
    pixman_image_set_transform(p.src, &t);
    pixman_image_set_filter(p.src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Samples outside the sprite are transparent, so the unused corners of the box leave the frame
    // as it was.
    pixman_image_set_repeat(p.src, PIXMAN_REPEAT_NONE);
    for (auto _ : state) {
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 40; ++col)
                pixman_image_composite32(PIXMAN_OP_OVER, p.src, nullptr, p.dst, 0, 0, 0, 0, col * 20 + 10 - box / 2,
                                         row * 20 + 10 - box / 2, box, box);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 1200);
}

struct Sdl {
    Sdl() {
        // SDL takes the filter from this hint when a texture is created, so it must be set before
        // the texture is made.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // linear filtering for the turned sprites
        frame = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        sprite = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(frame, nullptr, 0xFF102030u);
        // Pitch is in bytes, hence the division by 4 below. The pixels must be written before the
        // texture is created, since it takes a copy of them.
        auto* px = static_cast<uint32_t*>(sprite->pixels);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) px[y * sprite->pitch / 4 + x] = TestSpritePixel(x, y);
        // The surface mode serves SDL_BlitSurface; the renderer path uses the texture's own mode,
        // set below.
        SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
        renderer = SDL_CreateSoftwareRenderer(frame);
        texture = SDL_CreateTextureFromSurface(renderer, sprite);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // The texture goes before its renderer, and the renderer before the frame surface it draws
    // into.
    ~Sdl() {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(sprite);
        SDL_FreeSurface(frame);
    }
    SDL_Surface* frame = nullptr;
    SDL_Surface* sprite = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

void BM_b_SdlBlit(benchmark::State& state) {
    Sdl s;
    for (auto _ : state) {
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 40; ++col) {
                // Made anew for each sprite because SDL_BlitSurface writes the clipped rectangle
                // back into it.
                SDL_Rect at{col * 20, row * 20, kSide, kSide};
                SDL_BlitSurface(s.sprite, nullptr, s.frame, &at);
            }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 1200);
}

void BM_c_SdlRenderCopyEx(benchmark::State& state) {
    Sdl s;
    const int side = int(kSide * kScale);
    // SDL also wants degrees: 0.3 radians becomes about -17.19.
    const double degrees = -kAngle * 180.0 / M_PI;  // SDL turns clockwise
    for (auto _ : state) {
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 40; ++col) {
                // Centres the 24 pixel square on its 20 pixel cell: column 0 starts at 10 - 12 =
                // -2. The null centre below turns it about its own middle.
                SDL_Rect at{col * 20 + 10 - side / 2, row * 20 + 10 - side / 2, side, side};
                SDL_RenderCopyEx(s.renderer, s.texture, nullptr, &at, degrees, nullptr, SDL_FLIP_NONE);
            }
        // The renderer may queue copies, so the flush belongs inside the timed loop; without it
        // the drawing could go unmeasured.
        SDL_RenderFlush(s.renderer);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 1200);
}

}  // namespace

// Benchmarks run in the order registered, which puts the three plain results together, then the
// three turned ones.
BENCHMARK(BM_b_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_b_Pixman)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_b_SdlBlit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_c_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_c_Pixman)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_c_SdlRenderCopyEx)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
