// Row loops, written once and compiled for the portable target and for AVX2.
#include "platform/gfx/kernels.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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
    ATTR void BlendGlow##SUFFIX(uint32_t* d, const uint32_t* s, int n, bool k) { BlendGlowBody(d, s, n, k); } \
    ATTR void Modulate##SUFFIX(uint32_t* s, int n, uint32_t c) { ModulateBody(s, n, c); }               \
    ATTR void CopyOpaque##SUFFIX(uint32_t* d, const uint32_t* s, int n) { CopyOpaqueBody(d, s, n); }     \
    ATTR void Gather##SUFFIX(uint32_t* o, const uint32_t* r, const int32_t* c, int n) { GatherBody(o, r, c, n); } \
    ATTR void Quantise565##SUFFIX(uint32_t* d, int n) { Quantise565Body(d, n); }

void BlendSrcAlphaPortable(uint32_t* d, const uint32_t* s, int n) { BlendSrcAlphaBody(d, s, n); }
DF2_KERNEL_SET(Portable, )
#if defined(__x86_64__) && defined(__GNUC__)
DF2_KERNEL_SET(Avx2, __attribute__((target("avx2"))))
#define DF2_HAVE_AVX2_KERNELS 1
#endif

#ifdef DF2_HAVE_AVX2_KERNELS
// Eight pixels at a time in 16-bit lanes: the same sums and the same rounded division as the
// portable loop, so the two agree to the bit.
__attribute__((target("avx2"))) inline __m256i BlendEight(__m256i sv, __m256i dv) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i round = _mm256_set1_epi16(128);
    __m256i out[2];
    for (int half = 0; half < 2; ++half) {
        const __m256i s16 = half ? _mm256_unpackhi_epi8(sv, zero) : _mm256_unpacklo_epi8(sv, zero);
        const __m256i d16 = half ? _mm256_unpackhi_epi8(dv, zero) : _mm256_unpacklo_epi8(dv, zero);
        const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xFF), 0xFF);
        __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(s16, a), _mm256_mullo_epi16(d16, _mm256_sub_epi16(full, a)));
        t = _mm256_add_epi16(t, round);
        out[half] = _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
    }
    return _mm256_or_si256(_mm256_packus_epi16(out[0], out[1]), _mm256_set1_epi32(int(0xFF000000u)));
}

__attribute__((target("avx2"))) void BlendSrcAlphaAvx2Wide(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), BlendEight(sv, dv));
    }
    if (i == n) return;
    // The last few pixels through the same vector step, with masked loads and stores.
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lanes);
    const __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask);
    const __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), mask);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask, BlendEight(sv, dv));
}
#endif

const RowKernels kPortable{BlendSrcAlphaPortable, BlendGlowPortable, ModulatePortable,
                           CopyOpaquePortable,    GatherPortable,    Quantise565Portable};
#ifdef DF2_HAVE_AVX2_KERNELS
const RowKernels kAvx2{BlendSrcAlphaAvx2Wide, BlendGlowAvx2, ModulateAvx2, CopyOpaqueAvx2, GatherAvx2, Quantise565Avx2};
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
