// The row loops every draw ends in, in a portable build and, where the processor has them, a build
// for wider vector instructions chosen at run time. Both give the same pixels.
#pragma once

#include <cstdint>

namespace platform::gfx::kernels {

// One row of a filled shape: n pixels from dst, the first sampled at (fu, fv).
struct SampledRow {
    uint32_t* dst;
    int n;
    int64_t fu, fv;
};

struct RowKernels {
    // dst = src over dst by the source alpha (alpha 0 leaves dst exactly as it was).
    void (*blendSrcAlpha)(uint32_t* dst, const uint32_t* src, int n);
    // blendSrcAlpha over a rectangle of rows (strides in pixels, at least w: rows may touch, not overlap).
    void (*blendSrcAlphaRect)(uint32_t* dst, int dstStride, const uint32_t* src, int srcStride, int w, int h);
    // The glow: dst = src * dst + dst * src alpha, saturated; alpha 0 texels are skipped when asked.
    void (*blendGlow)(uint32_t* dst, const uint32_t* src, int n, bool skipTransparent);
    // src = src * colour per channel.
    void (*modulate)(uint32_t* src, int n, uint32_t colour);
    // dst = src with its alpha made opaque.
    void (*copyOpaque)(uint32_t* dst, const uint32_t* src, int n);
    // out[i] = row[column[i]].
    void (*gather)(uint32_t* out, const uint32_t* row, const int32_t* column, int n);
    // Each pixel reduced to what a 5-6-5 buffer holds.
    void (*quantise565)(uint32_t* dst, int n);
    // out[i] = the bilinear sample of a square texture of side 1 << sizeLog2 at (fu + i du, fv + i dv),
    // coordinates in 2^-32 texel, snapped to 1/256 texel; the texture repeats.
    void (*bilinearPow2)(uint32_t* out, int n, const uint32_t* texels, int sizeLog2, int64_t fu, int64_t fv,
                         int64_t du, int64_t dv);
    // For each row, bilinearPow2 with the steps du and dv, then blendSrcAlpha of the samples into the
    // row: the same pixels, without the samples passing through memory.
    void (*bilinearBlendRows)(const SampledRow* rows, int count, const uint32_t* texels, int sizeLog2, int64_t du,
                              int64_t dv);
};

// One bilinear sample as bilinearPow2 takes it (any side; `mask` is side - 1 for a power of two, else -1).
uint32_t BilinearSample(const uint32_t* texels, int size, int mask, int64_t fu, int64_t fv);

// The set in use: the vector one when the processor supports it and it is not switched off.
const RowKernels& Active();
const RowKernels& Portable();
// Null when the processor lacks the instructions.
const RowKernels* Vector();
// Tests and benchmarks compare the two; switching on is refused without processor support.
bool SetVectorEnabled(bool enabled);

// One step of a fixed-point texture coordinate. It wraps around at 2^64 instead of overflowing: for
// the power-of-two sides the game uses that is a whole number of texture repeats.
inline int64_t Advance(int64_t f, int64_t d, int64_t times = 1) {
    return int64_t(uint64_t(f) + uint64_t(d) * uint64_t(times));
}

// Rounded x / 255 for x in 0..65535; exact.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

}  // namespace platform::gfx::kernels
