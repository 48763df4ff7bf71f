// Row loops, written once and compiled for the portable target and for AVX2.
#include "platform/gfx/kernels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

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

inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = (((a & kFields) * (256 - w) + (b & kFields) * w + 0x00800080u) >> 8) & kFields;
    const uint32_t ag = ((((a >> 8) & kFields) * (256 - w) + ((b >> 8) & kFields) * w + 0x00800080u) >> 8) & kFields;
    return rb | (ag << 8);
}

constexpr int64_t kTexOne = int64_t(1) << 32;
constexpr int64_t kSnapHalf = int64_t(1) << 23;

inline int WrapTexel(int64_t i, int size, int mask) {
    if (mask >= 0) return int(i & mask);
    const int r = int(i % size);
    return r < 0 ? r + size : r;
}

void BlendSrcAlphaRectPortable(uint32_t* d, int dStride, const uint32_t* s, int sStride, int w, int h) {
    for (int y = 0; y < h; ++y) BlendSrcAlphaBody(d + size_t(y) * dStride, s + size_t(y) * sStride, w);
}

void BilinearPow2Portable(uint32_t* out, int n, const uint32_t* texels, int sizeLog2, int64_t fu, int64_t fv,
                          int64_t du, int64_t dv) {
    const int size = 1 << sizeLog2;
    for (int i = 0; i < n; ++i, fu = Advance(fu, du), fv = Advance(fv, dv))
        out[i] = BilinearSample(texels, size, size - 1, fu, fv);
}

void BilinearBlendRowsPortable(const SampledRow* rows, int count, const uint32_t* texels, int sizeLog2, int64_t du,
                               int64_t dv) {
    constexpr int kChunk = 256;
    uint32_t samples[kChunk];
    for (int r = 0; r < count; ++r) {
        const SampledRow& row = rows[r];
        for (int i = 0; i < row.n; i += kChunk) {
            const int n = std::min(kChunk, row.n - i);
            BilinearPow2Portable(samples, n, texels, sizeLog2, Advance(row.fu, du, i), Advance(row.fv, dv, i), du, dv);
            BlendSrcAlphaBody(row.dst + i, samples, n);
        }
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
// Eight pixels at a time. With the channels moved to signed bytes (c - 128), one multiply-add per
// channel gives a * (s - 128) + (255 - a) * (d - 128) = s * a + d * (255 - a) - 128 * 255, which stays
// inside 16 bits; the rounded division by 255 is then a multiply by 0x8081 and a shift, exact for
// every sum the blend can make (checked against the portable loop for all inputs). The alpha byte
// of the result is made opaque by the same instructions: its weights are both 0 and its bias alone
// divides to 255.
struct BlendConstants {
    __m256i alpha, flip, ones, bias, magic;
};

__attribute__((target("avx2"))) inline BlendConstants MakeBlendConstants() {
    constexpr char z = char(0x80);  // a shuffle index that gives 0
    constexpr short kOpaqueBias = short(65100);  // (65100 * 0x8081) >> 23 = 255
    return {_mm256_setr_epi8(3, 3, 3, z, 7, 7, 7, z, 11, 11, 11, z, 15, 15, 15, z, 3, 3, 3, z, 7, 7, 7, z, 11, 11, 11,
                             z, 15, 15, 15, z),
            _mm256_set1_epi8(char(0x80)), _mm256_set1_epi32(0x00FFFFFF),
            _mm256_setr_epi16(128 * 255 + 127, 128 * 255 + 127, 128 * 255 + 127, kOpaqueBias, 128 * 255 + 127,
                              128 * 255 + 127, 128 * 255 + 127, kOpaqueBias, 128 * 255 + 127, 128 * 255 + 127,
                              128 * 255 + 127, kOpaqueBias, 128 * 255 + 127, 128 * 255 + 127, 128 * 255 + 127,
                              kOpaqueBias),
            _mm256_set1_epi16(short(0x8081))};
}

__attribute__((target("avx2"))) inline __m256i BlendEight(__m256i sv, __m256i dv, const BlendConstants& k) {
    const __m256i a = _mm256_shuffle_epi8(sv, k.alpha);
    const __m256i ia = _mm256_xor_si256(a, k.ones);
    const __m256i s = _mm256_xor_si256(sv, k.flip), d = _mm256_xor_si256(dv, k.flip);
    __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, ia), _mm256_unpacklo_epi8(s, d));
    __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, ia), _mm256_unpackhi_epi8(s, d));
    lo = _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_add_epi16(lo, k.bias), k.magic), 7);
    hi = _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_add_epi16(hi, k.bias), k.magic), 7);
    return _mm256_packus_epi16(lo, hi);
}

// The same for four pixels.
__attribute__((target("avx2"))) inline __m128i BlendFour(__m128i sv, __m128i dv, const BlendConstants& k) {
    const __m128i a = _mm_shuffle_epi8(sv, _mm256_castsi256_si128(k.alpha));
    const __m128i ia = _mm_xor_si128(a, _mm256_castsi256_si128(k.ones));
    const __m128i flip = _mm256_castsi256_si128(k.flip);
    const __m128i s = _mm_xor_si128(sv, flip), d = _mm_xor_si128(dv, flip);
    __m128i lo = _mm_maddubs_epi16(_mm_unpacklo_epi8(a, ia), _mm_unpacklo_epi8(s, d));
    __m128i hi = _mm_maddubs_epi16(_mm_unpackhi_epi8(a, ia), _mm_unpackhi_epi8(s, d));
    const __m128i bias = _mm256_castsi256_si128(k.bias), magic = _mm256_castsi256_si128(k.magic);
    lo = _mm_srli_epi16(_mm_mulhi_epu16(_mm_add_epi16(lo, bias), magic), 7);
    hi = _mm_srli_epi16(_mm_mulhi_epu16(_mm_add_epi16(hi, bias), magic), 7);
    return _mm_packus_epi16(lo, hi);
}

__attribute__((target("avx2"))) inline __m256i Load8(const uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
__attribute__((target("avx2"))) inline void Store8(uint32_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
__attribute__((target("avx2"))) inline __m128i Load4(const uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
__attribute__((target("avx2"))) inline void Store4(uint32_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

__attribute__((target("avx2"))) inline void BlendRowAvx2(uint32_t* d, const uint32_t* s, int n,
                                                         const BlendConstants& k) {
    if (n < 4) {
        BlendSrcAlphaBody(d, s, n);
        return;
    }
    // A row that is not a whole number of blocks ends in a block that overlaps the one before it:
    // that block is blended from the frame as it was and stored last, so every pixel is blended once
    // and no masked stores are needed.
    const int rest = n & 7;
    const int whole = n - rest;
    if (rest == 0 || rest > 4) {
        const bool tail = rest != 0;
        const __m256i last = tail && n >= 8 ? BlendEight(Load8(s + n - 8), Load8(d + n - 8), k) : __m256i{};
        if (n < 8) {  // five to seven pixels: two blocks of four
            const __m128i end = BlendFour(Load4(s + n - 4), Load4(d + n - 4), k);
            Store4(d, BlendFour(Load4(s), Load4(d), k));
            Store4(d + n - 4, end);
            return;
        }
        for (int i = 0; i < whole; i += 8) Store8(d + i, BlendEight(Load8(s + i), Load8(d + i), k));
        if (tail) Store8(d + n - 8, last);
        return;
    }
    // One to four pixels beyond the blocks: a block of four, overlapping when fewer.
    const __m128i end = BlendFour(Load4(s + n - 4), Load4(d + n - 4), k);
    for (int i = 0; i < whole; i += 8) Store8(d + i, BlendEight(Load8(s + i), Load8(d + i), k));
    Store4(d + n - 4, end);
}

__attribute__((target("avx2"))) void BlendSrcAlphaAvx2Wide(uint32_t* d, const uint32_t* s, int n) {
    const BlendConstants k = MakeBlendConstants();
    BlendRowAvx2(d, s, n, k);
}

// Pairs of rows that end in one to four pixels past their blocks of eight; kWhole, when not 0, is
// the pixels in those blocks, known when compiled so that the usual sprite widths run unrolled.
template <int kWhole>
__attribute__((target("avx2"))) inline void BlendRowPairsAvx2(uint32_t* d, int dStride, const uint32_t* s,
                                                              int sStride, int w, int whole, int rows,
                                                              const BlendConstants& k) {
    const int blocks = kWhole ? kWhole : whole;
    const size_t dNext = size_t(dStride), sNext = size_t(sStride);
    for (int y = 0; y < rows; y += 2, d += 2 * dNext, s += 2 * sNext) {
        uint32_t* d1 = d + dNext;
        const uint32_t* s1 = s + sNext;
        const __m256i sv = _mm256_inserti128_si256(_mm256_castsi128_si256(Load4(s + w - 4)), Load4(s1 + w - 4), 1);
        const __m256i dv = _mm256_inserti128_si256(_mm256_castsi128_si256(Load4(d + w - 4)), Load4(d1 + w - 4), 1);
        const __m256i last = BlendEight(sv, dv, k);
        for (int i = 0; i < blocks; i += 8) Store8(d + i, BlendEight(Load8(s + i), Load8(d + i), k));
        for (int i = 0; i < blocks; i += 8) Store8(d1 + i, BlendEight(Load8(s1 + i), Load8(d1 + i), k));
        Store4(d + w - 4, _mm256_castsi256_si128(last));
        Store4(d1 + w - 4, _mm256_extracti128_si256(last, 1));
    }
}

__attribute__((target("avx2"))) void BlendSrcAlphaRectAvx2(uint32_t* d, int dStride, const uint32_t* s, int sStride,
                                                           int w, int h) {
    if (w < 8) {
        const BlendConstants k = MakeBlendConstants();
        for (int y = 0; y < h; ++y) BlendRowAvx2(d + size_t(y) * dStride, s + size_t(y) * sStride, w, k);
        return;
    }
    // The same blocks as a row, with the constants and the row's plan made once for the rectangle.
    const BlendConstants k = MakeBlendConstants();
    const int rest = w & 7, whole = w - rest;
    const bool wideTail = rest > 4, narrowTail = rest != 0 && rest <= 4;
    int y = 0;
    if (narrowTail) {
        // Two rows at a time: their last four pixels make one block of eight (the rows of a
        // rectangle never share pixels), so a sprite 20 wide is five blocks a pair of rows.
        y = h & ~1;
        if (whole == 16)
            BlendRowPairsAvx2<16>(d, dStride, s, sStride, w, whole, y, k);
        else
            BlendRowPairsAvx2<0>(d, dStride, s, sStride, w, whole, y, k);
        d += size_t(y) * dStride;
        s += size_t(y) * sStride;
    }
    for (; y < h; ++y, d += dStride, s += sStride) {
        __m256i last8{};
        __m128i last4{};
        if (wideTail) last8 = BlendEight(Load8(s + w - 8), Load8(d + w - 8), k);
        if (narrowTail) last4 = BlendFour(Load4(s + w - 4), Load4(d + w - 4), k);
        for (int i = 0; i < whole; i += 8) Store8(d + i, BlendEight(Load8(s + i), Load8(d + i), k));
        if (wideTail) Store8(d + w - 8, last8);
        if (narrowTail) Store4(d + w - 4, last4);
    }
}
// The snapped coordinate (f + bias) >> 24 of eight pixels f, f + d, ..., f + 7d, kept as its low 32
// bits and the 24 bits below them, so that stepping is two additions and a carry, with the same
// wrap-around at 2^64 as Advance.
struct SnappedLanes {
    __m256i high, low;    // bits 24..55 and 0..23 of each lane
    __m256i stepHigh, stepLow;  // the same of eight steps
};

__attribute__((target("avx2"))) inline SnappedLanes MakeSnappedLanes(int64_t f, int64_t d) {
    const int64_t g = Advance(f, kSnapHalf - kTexOne / 2);
    const __m256i first = _mm256_setr_epi64x(g, Advance(g, d), Advance(g, d, 2), Advance(g, d, 3));
    const __m256i second = _mm256_add_epi64(first, _mm256_set1_epi64x(Advance(0, d, 4)));
    // Each 64-bit lane as (bits 0..23, bits 24..55), then the low words of all eight and the high.
    const __m256i low24 = _mm256_set1_epi64x(0xFFFFFF);
    const __m256i order = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    const __m256i a = _mm256_permutevar8x32_epi32(
        _mm256_blend_epi32(_mm256_and_si256(first, low24), _mm256_slli_epi64(first, 8), 0xAA), order);
    const __m256i b = _mm256_permutevar8x32_epi32(
        _mm256_blend_epi32(_mm256_and_si256(second, low24), _mm256_slli_epi64(second, 8), 0xAA), order);
    const uint64_t step = uint64_t(d) * 8;
    return {_mm256_permute2x128_si256(a, b, 0x31), _mm256_permute2x128_si256(a, b, 0x20),
            _mm256_set1_epi32(int(uint32_t(step >> 24))), _mm256_set1_epi32(int(uint32_t(step & 0xFFFFFF)))};
}

__attribute__((target("avx2"))) inline void StepLanes(SnappedLanes& l) {
    const __m256i low = _mm256_add_epi32(l.low, l.stepLow);
    l.high = _mm256_add_epi32(_mm256_add_epi32(l.high, l.stepHigh), _mm256_srli_epi32(low, 24));
    l.low = _mm256_and_si256(low, _mm256_set1_epi32(0xFFFFFF));
}

// a + (b - a) * w / 256 rounded, per 16-bit channel, w given as w * 128: the multiply-high with
// rounding gives exactly the portable (a * (256 - w) + b * w + 128) >> 8.
__attribute__((target("avx2"))) inline __m256i LerpWords(__m256i a, __m256i b, __m256i w128) {
    return _mm256_add_epi16(a, _mm256_mulhrs_epi16(_mm256_sub_epi16(b, a), w128));
}

// What the vector bilinear sampling of one texture keeps in registers.
struct BilinearConstants {
    __m256i mask, rowMask, one, rowStep, weightBits, zero, spreadLo, spreadHi;
    __m128i rowShift, rowShiftUp;
    const int* base;
};

__attribute__((target("avx2"))) inline BilinearConstants MakeBilinearConstants(const uint32_t* texels, int sizeLog2) {
    const int size = 1 << sizeLog2;
    // Each pixel's weight (in the low word of its lane) spread over the four channel words that
    // the low and the high unpacking give it.
    return {_mm256_set1_epi32(size - 1),
            _mm256_set1_epi32((size - 1) << sizeLog2),
            _mm256_set1_epi32(1),
            _mm256_set1_epi32(size),
            _mm256_set1_epi32(255 << 7),
            _mm256_setzero_si256(),
            _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4,
                             5),
            _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12,
                             13, 12, 13, 12, 13),
            _mm_cvtsi32_si128(sizeLog2 <= 8 ? 8 - sizeLog2 : 0),
            _mm_cvtsi32_si128(sizeLog2 > 8 ? sizeLog2 - 8 : 0),
            reinterpret_cast<const int*>(texels)};
}

// Eight bilinear samples at the lanes' coordinates, which then move on by eight steps.
__attribute__((target("avx2"))) inline __m256i SampleEight(SnappedLanes& u, SnappedLanes& v,
                                                           const BilinearConstants& k) {
    // Weights times 128, and the texel columns and row offsets of the four neighbours.
    const __m256i wx = _mm256_and_si256(_mm256_slli_epi32(u.high, 7), k.weightBits);
    const __m256i wy = _mm256_and_si256(_mm256_slli_epi32(v.high, 7), k.weightBits);
    const __m256i x0 = _mm256_and_si256(_mm256_srli_epi32(u.high, 8), k.mask);
    const __m256i x1 = _mm256_and_si256(_mm256_add_epi32(x0, k.one), k.mask);
    const __m256i r0 =
        _mm256_and_si256(_mm256_sll_epi32(_mm256_srl_epi32(v.high, k.rowShift), k.rowShiftUp), k.rowMask);
    const __m256i r1 = _mm256_and_si256(_mm256_add_epi32(r0, k.rowStep), k.rowMask);
    const __m256i c00 = _mm256_i32gather_epi32(k.base, _mm256_add_epi32(r0, x0), 4);
    const __m256i c10 = _mm256_i32gather_epi32(k.base, _mm256_add_epi32(r0, x1), 4);
    const __m256i c01 = _mm256_i32gather_epi32(k.base, _mm256_add_epi32(r1, x0), 4);
    const __m256i c11 = _mm256_i32gather_epi32(k.base, _mm256_add_epi32(r1, x1), 4);
    StepLanes(u);
    StepLanes(v);
    const __m256i wxLo = _mm256_shuffle_epi8(wx, k.spreadLo), wxHi = _mm256_shuffle_epi8(wx, k.spreadHi);
    const __m256i wyLo = _mm256_shuffle_epi8(wy, k.spreadLo), wyHi = _mm256_shuffle_epi8(wy, k.spreadHi);
    const __m256i z = k.zero;
    const __m256i topLo = LerpWords(_mm256_unpacklo_epi8(c00, z), _mm256_unpacklo_epi8(c10, z), wxLo);
    const __m256i topHi = LerpWords(_mm256_unpackhi_epi8(c00, z), _mm256_unpackhi_epi8(c10, z), wxHi);
    const __m256i botLo = LerpWords(_mm256_unpacklo_epi8(c01, z), _mm256_unpacklo_epi8(c11, z), wxLo);
    const __m256i botHi = LerpWords(_mm256_unpackhi_epi8(c01, z), _mm256_unpackhi_epi8(c11, z), wxHi);
    return _mm256_packus_epi16(LerpWords(topLo, botLo, wyLo), LerpWords(topHi, botHi, wyHi));
}

// SampleEight without gathers, for blocks where no pixel's right neighbour wraps to column 0: each
// pixel's two horizontal neighbours are adjacent in memory and come in one 64-bit load per row.
// False, with nothing changed, for a block that needs the wrap.
__attribute__((target("avx2"))) inline bool SampleEightPairs(SnappedLanes& u, SnappedLanes& v,
                                                             const BilinearConstants& k, __m256i* out) {
    const __m256i x0 = _mm256_and_si256(_mm256_srli_epi32(u.high, 8), k.mask);
    if (!_mm256_testz_si256(_mm256_cmpeq_epi32(x0, k.mask), _mm256_cmpeq_epi32(x0, k.mask))) return false;
    const __m256i wx = _mm256_and_si256(_mm256_slli_epi32(u.high, 7), k.weightBits);
    const __m256i wy = _mm256_and_si256(_mm256_slli_epi32(v.high, 7), k.weightBits);
    const __m256i r0 =
        _mm256_and_si256(_mm256_sll_epi32(_mm256_srl_epi32(v.high, k.rowShift), k.rowShiftUp), k.rowMask);
    const __m256i r1 = _mm256_and_si256(_mm256_add_epi32(r0, k.rowStep), k.rowMask);
    alignas(32) int32_t top[8], bottom[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(top), _mm256_add_epi32(r0, x0));
    _mm256_store_si256(reinterpret_cast<__m256i*>(bottom), _mm256_add_epi32(r1, x0));
    alignas(32) uint64_t topPairs[8], bottomPairs[8];
    const uint32_t* texels = reinterpret_cast<const uint32_t*>(k.base);
    for (int i = 0; i < 8; ++i) {
        std::memcpy(&topPairs[i], texels + top[i], 8);
        std::memcpy(&bottomPairs[i], texels + bottom[i], 8);
    }
    StepLanes(u);
    StepLanes(v);
    // Left texels in the even words, right ones in the odd: split, with the pixels in the order
    // 0 1 4 5 2 3 6 7, which the weights take too and the result is put back from.
    const __m256 t03 = _mm256_load_ps(reinterpret_cast<const float*>(topPairs));
    const __m256 t47 = _mm256_load_ps(reinterpret_cast<const float*>(topPairs + 4));
    const __m256 b03 = _mm256_load_ps(reinterpret_cast<const float*>(bottomPairs));
    const __m256 b47 = _mm256_load_ps(reinterpret_cast<const float*>(bottomPairs + 4));
    const __m256i c00 = _mm256_castps_si256(_mm256_shuffle_ps(t03, t47, 0x88));
    const __m256i c10 = _mm256_castps_si256(_mm256_shuffle_ps(t03, t47, 0xDD));
    const __m256i c01 = _mm256_castps_si256(_mm256_shuffle_ps(b03, b47, 0x88));
    const __m256i c11 = _mm256_castps_si256(_mm256_shuffle_ps(b03, b47, 0xDD));
    const __m256i wxp = _mm256_permute4x64_epi64(wx, 0xD8), wyp = _mm256_permute4x64_epi64(wy, 0xD8);
    const __m256i wxLo = _mm256_shuffle_epi8(wxp, k.spreadLo), wxHi = _mm256_shuffle_epi8(wxp, k.spreadHi);
    const __m256i wyLo = _mm256_shuffle_epi8(wyp, k.spreadLo), wyHi = _mm256_shuffle_epi8(wyp, k.spreadHi);
    const __m256i z = k.zero;
    const __m256i topLo = LerpWords(_mm256_unpacklo_epi8(c00, z), _mm256_unpacklo_epi8(c10, z), wxLo);
    const __m256i topHi = LerpWords(_mm256_unpackhi_epi8(c00, z), _mm256_unpackhi_epi8(c10, z), wxHi);
    const __m256i botLo = LerpWords(_mm256_unpacklo_epi8(c01, z), _mm256_unpacklo_epi8(c11, z), wxLo);
    const __m256i botHi = LerpWords(_mm256_unpackhi_epi8(c01, z), _mm256_unpackhi_epi8(c11, z), wxHi);
    const __m256i mixed = _mm256_packus_epi16(LerpWords(topLo, botLo, wyLo), LerpWords(topHi, botHi, wyHi));
    *out = _mm256_permute4x64_epi64(mixed, 0xD8);
    return true;
}

__attribute__((target("avx2"))) inline __m256i SampleEightAny(SnappedLanes& u, SnappedLanes& v,
                                                              const BilinearConstants& k) {
    __m256i r;
    return SampleEightPairs(u, v, k, &r) ? r : SampleEight(u, v, k);
}

__attribute__((target("avx2"))) inline __m256i FirstLanes(int left) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(left), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

__attribute__((target("avx2"))) void BilinearPow2Avx2(uint32_t* out, int n, const uint32_t* texels, int sizeLog2,
                                                      int64_t fu, int64_t fv, int64_t du, int64_t dv) {
    if (sizeLog2 > 12 || n <= 0) {
        BilinearPow2Portable(out, n, texels, sizeLog2, fu, fv, du, dv);
        return;
    }
    const BilinearConstants k = MakeBilinearConstants(texels, sizeLog2);
    SnappedLanes u = MakeSnappedLanes(fu, du), v = MakeSnappedLanes(fv, dv);
    for (int i = 0; i < n; i += 8) {
        const __m256i result = SampleEightAny(u, v, k);
        if (n - i >= 8)
            Store8(out + i, result);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), FirstLanes(n - i), result);
    }
}

__attribute__((target("avx2"))) void BilinearBlendRowsAvx2(const SampledRow* rows, int count, const uint32_t* texels,
                                                           int sizeLog2, int64_t du, int64_t dv) {
    if (sizeLog2 > 12) {
        BilinearBlendRowsPortable(rows, count, texels, sizeLog2, du, dv);
        return;
    }
    const BilinearConstants k = MakeBilinearConstants(texels, sizeLog2);
    const BlendConstants b = MakeBlendConstants();
    for (int r = 0; r < count; ++r) {
        const SampledRow& row = rows[r];
        SnappedLanes u = MakeSnappedLanes(row.fu, du), v = MakeSnappedLanes(row.fv, dv);
        uint32_t* d = row.dst;
        int i = 0;
        for (; i + 8 <= row.n; i += 8) Store8(d + i, BlendEight(SampleEightAny(u, v, k), Load8(d + i), b));
        if (i < row.n) {
            // Lanes past the row read nothing and write nothing.
            const __m256i keep = FirstLanes(row.n - i);
            int* tail = reinterpret_cast<int*>(d + i);
            const __m256i blended = BlendEight(SampleEightAny(u, v, k), _mm256_maskload_epi32(tail, keep), b);
            _mm256_maskstore_epi32(tail, keep, blended);
        }
    }
}

#endif

const RowKernels kPortable{BlendSrcAlphaPortable, BlendSrcAlphaRectPortable, BlendGlowPortable,   ModulatePortable,    CopyOpaquePortable,
                           GatherPortable,        Quantise565Portable, BilinearPow2Portable, BilinearBlendRowsPortable};
#ifdef DF2_HAVE_AVX2_KERNELS
const RowKernels kAvx2{BlendSrcAlphaAvx2Wide, BlendSrcAlphaRectAvx2, BlendGlowAvx2,   ModulateAvx2,    CopyOpaqueAvx2,
                       GatherAvx2,            Quantise565Avx2, BilinearPow2Avx2, BilinearBlendRowsAvx2};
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

uint32_t BilinearSample(const uint32_t* texels, int size, int mask, int64_t fu, int64_t fv) {
    const int64_t su = Advance(fu, kSnapHalf - kTexOne / 2) >> 24, sv = Advance(fv, kSnapHalf - kTexOne / 2) >> 24;
    const uint32_t fx = uint32_t(su & 255), fy = uint32_t(sv & 255);
    const int x0 = WrapTexel(su >> 8, size, mask), y0 = WrapTexel(sv >> 8, size, mask);
    const int x1 = x0 + 1 == size ? 0 : x0 + 1, y1 = y0 + 1 == size ? 0 : y0 + 1;
    const uint32_t* r0 = texels + size_t(y0) * size;
    const uint32_t* r1 = texels + size_t(y1) * size;
    return Lerp(Lerp(r0[x0], r0[x1], fx), Lerp(r1[x0], r1[x1], fx), fy);
}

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
