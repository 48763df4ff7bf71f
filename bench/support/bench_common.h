// What the benchmark programs share: the frame copy every figure is measured against, and the
// test sprite the drawing benchmarks draw.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

inline constexpr int kFramePixels = 800 * 600;

// (a): one 800 by 600 frame copied, the yardstick of the other figures.
inline void BM_a_MemcpyFrame(benchmark::State& state) {
    std::vector<uint32_t> from(kFramePixels, 0x12345678u), to(kFramePixels);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kFramePixels * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFramePixels * 4);
}

// The 20 by 20 test sprite: colour ramps under an alpha that varies across it.
inline uint32_t TestSpritePixel(int x, int y) {
    return uint32_t((x * 13 + y * 7) % 256) << 24 | uint32_t(x * 12) << 16 | uint32_t(y * 12) << 8 | 0x80;
}
