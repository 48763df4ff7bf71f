// Row loops, written once and compiled for the portable target and for AVX2.
#include "platform/gfx/kernels.h"

namespace platform::gfx::kernels {

namespace {

constexpr uint32_t kFields = 0x00FF00FFu;

// Two channels at a time in 16-bit fields: s * a + d * (255 - a) never exceeds 65025 per field, and
// the rounded division by 255 stays inside each field.
inline uint32_t Div255Fields(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & kFields)) >> 8) & kFields;
}

inline __attribute__((always_inline)) void BlendSrcAlphaBody(uint32_t* __restrict dst, const uint32_t* __restrict src,
                                                             int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t s = src[i], d = dst[i];
        const uint32_t a = s >> 24, ia = 255 - a;
        const uint32_t rb = Div255Fields((s & kFields) * a + (d & kFields) * ia);
        const uint32_t g = Div255Fields(((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * ia);
        dst[i] = 0xFF000000u | rb | (g << 8);
    }
}

inline __attribute__((always_inline)) uint32_t Sat(uint32_t x) { return x > 255 ? 255 : x; }

inline __attribute__((always_inline)) void BlendGlowBody(uint32_t* __restrict dst, const uint32_t* __restrict src,
                                                         int n, bool skip) {
    for (int i = 0; i < n; ++i) {
        const uint32_t s = src[i], d = dst[i];
        const uint32_t a = s >> 24;
        const uint32_t dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
        const uint32_t r = Sat(Div255(((s >> 16) & 0xFF) * dr) + Div255(dr * a));
        const uint32_t g = Sat(Div255(((s >> 8) & 0xFF) * dg) + Div255(dg * a));
        const uint32_t b = Sat(Div255((s & 0xFF) * db) + Div255(db * a));
        const uint32_t out = 0xFF000000u | (r << 16) | (g << 8) | b;
        dst[i] = (skip && a == 0) ? d : out;
    }
}

inline __attribute__((always_inline)) void ModulateBody(uint32_t* __restrict src, int n, uint32_t c) {
    const uint32_t ca = c >> 24, cr = (c >> 16) & 0xFF, cg = (c >> 8) & 0xFF, cb = c & 0xFF;
    for (int i = 0; i < n; ++i) {
        const uint32_t s = src[i];
        const uint32_t a = Div255((s >> 24) * ca), r = Div255(((s >> 16) & 0xFF) * cr);
        const uint32_t g = Div255(((s >> 8) & 0xFF) * cg), b = Div255((s & 0xFF) * cb);
        src[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

inline __attribute__((always_inline)) void CopyOpaqueBody(uint32_t* __restrict dst, const uint32_t* __restrict src,
                                                          int n) {
    for (int i = 0; i < n; ++i) dst[i] = src[i] | 0xFF000000u;
}

inline __attribute__((always_inline)) void GatherBody(uint32_t* __restrict out, const uint32_t* __restrict row,
                                                      const int32_t* __restrict column, int n) {
    for (int i = 0; i < n; ++i) out[i] = row[column[i]];
}

inline __attribute__((always_inline)) void Quantise565Body(uint32_t* __restrict dst, int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t c = dst[i];
        const uint32_t r = c & 0x00F80000u, g = c & 0x0000FC00u, b = c & 0x000000F8u;
        dst[i] = 0xFF000000u | r | ((r >> 5) & 0x00070000u) | g | ((g >> 6) & 0x00000300u) | b | (b >> 5);
    }
}

#define DF2_KERNEL_SET(SUFFIX, ATTR)                                                                   \
    ATTR void BlendSrcAlpha##SUFFIX(uint32_t* d, const uint32_t* s, int n) { BlendSrcAlphaBody(d, s, n); } \
    ATTR void BlendGlow##SUFFIX(uint32_t* d, const uint32_t* s, int n, bool k) { BlendGlowBody(d, s, n, k); } \
    ATTR void Modulate##SUFFIX(uint32_t* s, int n, uint32_t c) { ModulateBody(s, n, c); }               \
    ATTR void CopyOpaque##SUFFIX(uint32_t* d, const uint32_t* s, int n) { CopyOpaqueBody(d, s, n); }     \
    ATTR void Gather##SUFFIX(uint32_t* o, const uint32_t* r, const int32_t* c, int n) { GatherBody(o, r, c, n); } \
    ATTR void Quantise565##SUFFIX(uint32_t* d, int n) { Quantise565Body(d, n); }

DF2_KERNEL_SET(Portable, )
#if defined(__x86_64__) && defined(__GNUC__)
DF2_KERNEL_SET(Avx2, __attribute__((target("avx2"))))
#define DF2_HAVE_AVX2_KERNELS 1
#endif

const RowKernels kPortable{BlendSrcAlphaPortable, BlendGlowPortable, ModulatePortable,
                           CopyOpaquePortable,    GatherPortable,    Quantise565Portable};
#ifdef DF2_HAVE_AVX2_KERNELS
const RowKernels kAvx2{BlendSrcAlphaAvx2, BlendGlowAvx2, ModulateAvx2, CopyOpaqueAvx2, GatherAvx2, Quantise565Avx2};
#endif

bool VectorSupported() {
#ifdef DF2_HAVE_AVX2_KERNELS
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

const RowKernels* g_active = nullptr;

}  // namespace

const RowKernels& Portable() { return kPortable; }

const RowKernels* Vector() {
#ifdef DF2_HAVE_AVX2_KERNELS
    if (VectorSupported()) return &kAvx2;
#endif
    return nullptr;
}

const RowKernels& Active() {
    if (!g_active) g_active = Vector() ? Vector() : &kPortable;
    return *g_active;
}

bool SetVectorEnabled(bool enabled) {
    if (enabled && !Vector()) return false;
    g_active = enabled ? Vector() : &kPortable;
    return true;
}

}  // namespace platform::gfx::kernels
