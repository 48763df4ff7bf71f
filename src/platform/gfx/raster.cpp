// Triangle set-up, spans, sampling, colour operations, alpha test and blending.
#include "platform/gfx/raster.h"

#include "platform/gfx/kernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::gfx::raster {

namespace {

using kernels::Div255;

bool g_fastPaths = true;

// Positions are snapped to 1/256 pixel; beyond this many pixels from the origin a triangle is
// dropped rather than risk overflowing the edge arithmetic.
constexpr int kSubBits = 8;
constexpr int64_t kSub = 1 << kSubBits;
constexpr float kMaxCoordinate = float(1 << 20);
constexpr float kMaxTexCoord = 65536.0f;

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// Texture coordinates are stepped in fixed point, 2^-32 texel, and snapped to 1/256 texel before a
// texel is chosen, so that equivalent ways of reaching a coordinate (a span started at a different
// pixel, the fast path against the triangle path) cannot pick different texels at a boundary.
constexpr int64_t kTexOne = int64_t(1) << 32;
constexpr int64_t kSnapHalf = int64_t(1) << 23;

struct Sampler {
    const uint32_t* texels = nullptr;
    int size = 0;
    int mask = -1;  // size - 1 for a power of two, else -1
    explicit Sampler(const Surface* s) {
        if (!s) return;
        texels = s->Pixels();
        size = int(s->Width());
        if ((size & (size - 1)) == 0) mask = size - 1;
    }
    int Wrap(int64_t i) const {
        if (mask >= 0) return int(i & mask);
        const int r = int(i % size);
        return r < 0 ? r + size : r;
    }
    // The fixed-point texel coordinate of a normalised one.
    int64_t Fixed(double t) const {
        const double f = t * double(size) * double(kTexOne);
        constexpr double kLimit = 4.0e18;  // inside the 64-bit range, however degenerate the triangle
        return std::lrint(std::isfinite(f) ? std::clamp(f, -kLimit, kLimit) : 0.0);
    }
    int Texel(int64_t fixed) const { return Wrap(kernels::Advance(fixed, kSnapHalf) >> 32); }
};

inline uint32_t Channel(uint32_t c, int shift) { return (c >> shift) & 0xFF; }

inline uint32_t ToByte(float f) {
    const float r = f + 0.5f;
    return r <= 0.0f ? 0u : r >= 255.0f ? 255u : uint32_t(r);
}

inline uint32_t Modulate(uint32_t a, uint32_t b) {
    return (Div255(Channel(a, 24) * Channel(b, 24)) << 24) | (Div255(Channel(a, 16) * Channel(b, 16)) << 16) |
           (Div255(Channel(a, 8) * Channel(b, 8)) << 8) | Div255(Channel(a, 0) * Channel(b, 0));
}

// One texture stage: colour and alpha each from the texture, the diffuse colour or their product.
inline uint32_t Combine(uint32_t tex, uint32_t diffuse, uint32_t colorOp, uint32_t alphaOp) {
    if (colorOp == kOpDisable) return diffuse;
    const uint32_t product = Modulate(tex, diffuse);
    auto pick = [&](uint32_t op) { return op == kOpModulate ? product : op == kOpSelectTexture ? tex : diffuse; };
    return (pick(colorOp) & 0x00FFFFFFu) | (pick(alphaOp) & 0xFF000000u);
}

bool PassesAlphaTest(uint32_t a, const PixelState& s) {
    switch (s.alphaFunc) {
        case kCmpNever: return false;
        case kCmpLess: return a < s.alphaRef;
        case kCmpEqual: return a == s.alphaRef;
        case kCmpLessEqual: return a <= s.alphaRef;
        case kCmpGreater: return a > s.alphaRef;
        case kCmpNotEqual: return a != s.alphaRef;
        case kCmpGreaterEqual: return a >= s.alphaRef;
        default: return true;
    }
}

uint32_t Factor(uint32_t factor, uint32_t s, uint32_t d, int shift) {
    switch (factor) {
        case kBlendZero: return 0;
        case kBlendOne: return 255;
        case kBlendSrcColor: return Channel(s, shift);
        case kBlendInvSrcColor: return 255 - Channel(s, shift);
        case kBlendSrcAlpha: return Channel(s, 24);
        case kBlendInvSrcAlpha: return 255 - Channel(s, 24);
        case kBlendDestAlpha: return 255;  // the target has no alpha of its own: it reads as opaque
        case kBlendInvDestAlpha: return 0;
        case kBlendDestColor: return Channel(d, shift);
        case kBlendInvDestColor: return 255 - Channel(d, shift);
        default: return 0;
    }
}

// The blends the game does not use come through here, one pixel at a time.
void WriteGeneric(uint32_t* dst, const uint32_t* src, int n, const PixelState& s) {
    for (int i = 0; i < n; ++i) {
        const uint32_t sp = src[i], dp = dst[i];
        if (s.alphaTest && !PassesAlphaTest(sp >> 24, s)) continue;
        if (!s.blend) {
            dst[i] = sp | 0xFF000000u;
            continue;
        }
        uint32_t out = 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8) {
            const uint32_t c = std::min<uint32_t>(255, Div255(Channel(sp, shift) * Factor(s.srcBlend, sp, dp, shift)) +
                                                           Div255(Channel(dp, shift) * Factor(s.destBlend, sp, dp, shift)));
            out |= c << shift;
        }
        dst[i] = out;
    }
}

bool TestIsZeroCut(const PixelState& s) { return s.alphaTest && s.alphaFunc == kCmpGreater && s.alphaRef == 0; }

// The last stage of every pixel, chosen once per draw: alpha test, blend and the 5-6-5 reduction.
class SpanWriter {
public:
    SpanWriter(const Target& t, const PixelState& s) : s_(s), k_(kernels::Active()), rgb565_(t.rgb565) {
        const bool usualTest = !s.alphaTest || TestIsZeroCut(s);
        if (s.blend && s.srcBlend == kBlendSrcAlpha && s.destBlend == kBlendInvSrcAlpha && usualTest)
            mode_ = Mode::SrcAlpha;  // alpha 0 already leaves the pixel untouched: the test needs no work
        else if (s.blend && s.srcBlend == kBlendDestColor && s.destBlend == kBlendSrcAlpha && usualTest)
            mode_ = Mode::Glow;
        else if (!s.blend && !s.alphaTest)
            mode_ = Mode::Opaque;
        else
            mode_ = Mode::Generic;
    }
    // Rows straight from a texture over the usual blend on a 32-bit frame: one call for the lot.
    bool CanWriteRect() const { return mode_ == Mode::SrcAlpha && !rgb565_; }
    void operator()(uint32_t* dst, const uint32_t* src, int n) const {
        switch (mode_) {
            case Mode::SrcAlpha: k_.blendSrcAlpha(dst, src, n); break;
            case Mode::Glow: k_.blendGlow(dst, src, n, s_.alphaTest); break;
            case Mode::Opaque: k_.copyOpaque(dst, src, n); break;
            case Mode::Generic: WriteGeneric(dst, src, n, s_); break;
        }
        if (rgb565_) k_.quantise565(dst, n);
    }

private:
    enum class Mode { SrcAlpha, Glow, Opaque, Generic };
    const PixelState& s_;
    const kernels::RowKernels& k_;
    bool rgb565_;
    Mode mode_;
};

struct Plane {
    double start, dx, dy;  // value at (x0, y0) and its steps
};

struct Setup {
    double x0, y0;
    bool flatColour;
    uint32_t colour;
    Plane a, r, g, b, u, v;
    double At(const Plane& p, int px, int py) const { return p.start + p.dx * (px - x0) + p.dy * (py - y0); }
};

Plane MakePlane(double a0, double a1, double a2, const ScreenVertex& p0, const ScreenVertex& p1,
                const ScreenVertex& p2, double det) {
    const double dx = ((a1 - a0) * (double(p2.y) - p0.y) - (a2 - a0) * (double(p1.y) - p0.y)) / det;
    const double dy = ((a2 - a0) * (double(p1.x) - p0.x) - (a1 - a0) * (double(p2.x) - p0.x)) / det;
    return {a0, dx, dy};
}

// Texels times diffuse for one span, into `out`.
void ShadeSpan(uint32_t* out, int n, int px, int py, const Setup& su, const PixelState& s) {
    const Surface* tex = s.texture;
    if (tex) {
        const Sampler t(tex);
        int64_t fu = t.Fixed(su.At(su.u, px, py)), fv = t.Fixed(su.At(su.v, px, py));
        const int64_t du = t.Fixed(su.u.dx), dv = t.Fixed(su.v.dx);
        if (s.linear && t.mask >= 0) {
            kernels::Active().bilinearPow2(out, n, t.texels, __builtin_ctz(unsigned(t.size)), fu, fv, du, dv);
        } else if (s.linear) {
            for (int i = 0; i < n; ++i, fu = kernels::Advance(fu, du), fv = kernels::Advance(fv, dv))
                out[i] = kernels::BilinearSample(t.texels, t.size, t.mask, fu, fv);
        } else {
            for (int i = 0; i < n; ++i, fu = kernels::Advance(fu, du), fv = kernels::Advance(fv, dv))
                out[i] = t.texels[size_t(t.Texel(fv)) * t.size + t.Texel(fu)];
        }
    }
    if (su.flatColour) {
        if (!tex) {
            std::fill(out, out + n, su.colour);
        } else if (s.colorOp == kOpModulate && s.alphaOp == kOpModulate) {
            if (su.colour != 0xFFFFFFFFu) kernels::Active().modulate(out, n, su.colour);
        } else {
            for (int i = 0; i < n; ++i) out[i] = Combine(out[i], su.colour, s.colorOp, s.alphaOp);
        }
        return;
    }
    float a = float(su.At(su.a, px, py)), r = float(su.At(su.r, px, py)), g = float(su.At(su.g, px, py)),
          b = float(su.At(su.b, px, py));
    const float da = float(su.a.dx), dr = float(su.r.dx), dg = float(su.g.dx), db = float(su.b.dx);
    for (int i = 0; i < n; ++i) {
        const uint32_t diffuse = (ToByte(a) << 24) | (ToByte(r) << 16) | (ToByte(g) << 8) | ToByte(b);
        out[i] = tex ? Combine(out[i], diffuse, s.colorOp, s.alphaOp) : diffuse;
        a += da, r += dr, g += dg, b += db;
    }
}

// False for NaN and the infinities too.
bool Finite(const ScreenVertex& v) { return std::fabs(v.x) < kMaxCoordinate && std::fabs(v.y) < kMaxCoordinate; }

ScreenVertex Sanitised(ScreenVertex v) {
    auto fix = [](float t) { return std::isfinite(t) ? std::clamp(t, -kMaxTexCoord, kMaxTexCoord) : 0.0f; };
    v.u = fix(v.u);
    v.v = fix(v.v);
    return v;
}

// True when Sanitised would leave every texture coordinate of the four as it is.
bool TexCoordsInRange(const ScreenVertex* v) {
    bool inside = true;
    for (int i = 0; i < 4; ++i)
        inside &= std::fabs(v[i].u) <= kMaxTexCoord && std::fabs(v[i].v) <= kMaxTexCoord;  // false for NaN
    return inside;
}

// True when the texels of f, f + d, ... (n of them) are first, first + 1, ... without a wrap; `first`
// is always set. Exact: the snapped coordinate less one texel a step moves monotonically, so its
// whole part is the same throughout when it is the same at both ends.
inline __attribute__((always_inline)) bool StepsOneTexel(const Sampler& t, int64_t f, int64_t d, int n, int* first) {
    *first = t.Texel(f);
    if (n <= 1) return n == 1 ? *first < t.size : true;
    // A sprite drawn one to one steps exactly one texel: only the wrap at 2^64 needs a look.
    if (d == kTexOne && f >= 0 && f <= INT64_MAX - kSnapHalf - kTexOne * int64_t(n)) return *first + n <= t.size;
    const __int128 start = __int128(f) + kSnapHalf;
    const __int128 end = start + __int128(d) * (n - 1);
    constexpr __int128 kMax = INT64_MAX, kMin = INT64_MIN;
    if (start > kMax || start < kMin || end > kMax || end < kMin) return false;  // the steps would wrap
    const __int128 drift = start + (__int128(d) - kTexOne) * (n - 1);
    return (start >> 32) == (drift >> 32) && *first + n <= t.size;
}

thread_local std::vector<uint32_t> t_span;
thread_local std::vector<int32_t> t_columns;
thread_local std::vector<kernels::SampledRow> t_rows;

uint32_t* SpanBuffer(int n) {
    if (int(t_span.size()) < n) t_span.resize(size_t(n));
    return t_span.data();
}

// An axis-aligned quad of one colour whose texture coordinates follow its axes: every row samples the
// same columns, so they are worked out once.
bool DrawAxisAligned(const Target& t, const PixelState& s, const ScreenVertex* v) {
    if (!(v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x)) return false;
    if (!(v[0].diffuse == v[1].diffuse && v[0].diffuse == v[2].diffuse && v[0].diffuse == v[3].diffuse)) return false;
    if (!(v[0].u == v[3].u && v[1].u == v[2].u && v[0].v == v[1].v && v[2].v == v[3].v)) return false;
    if (v[0].x == v[1].x || v[0].y == v[3].y) return true;  // nothing to cover
    const int64_t xa = std::lrint(double(v[0].x) * kSub), xb = std::lrint(double(v[1].x) * kSub);
    const int64_t ya = std::lrint(double(v[0].y) * kSub), yb = std::lrint(double(v[3].y) * kSub);
    const int x0 = int(std::max<int64_t>(0, CeilDiv(std::min(xa, xb), kSub)));
    const int x1 = int(std::min<int64_t>(t.width, CeilDiv(std::max(xa, xb), kSub)));  // exclusive
    const int y0 = int(std::max<int64_t>(0, CeilDiv(std::min(ya, yb), kSub)));
    const int y1 = int(std::min<int64_t>(t.height, CeilDiv(std::max(ya, yb), kSub)));
    if (x0 >= x1 || y0 >= y1) return true;
    const int n = x1 - x0;

    Setup su;  // only the members a flat quad uses are set
    su.x0 = v[0].x;
    su.y0 = v[0].y;
    su.flatColour = true;
    su.colour = v[0].diffuse;
    su.u = {v[0].u, (double(v[1].u) - v[0].u) / (double(v[1].x) - v[0].x), 0.0};
    su.v = {v[0].v, 0.0, (double(v[3].v) - v[0].v) / (double(v[3].y) - v[0].y)};

    const kernels::RowKernels& k = kernels::Active();
    const SpanWriter write(t, s);
    if (s.texture && !s.linear) {
        const Sampler tex(s.texture);
        const int64_t fu0 = tex.Fixed(su.At(su.u, x0, y0)), du = tex.Fixed(su.u.dx);
        int column0 = 0;
        // One texel per pixel: the texels of a row are contiguous and need no table.
        const bool consecutive = StepsOneTexel(tex, fu0, du, n, &column0);
        int32_t* columns = nullptr;
        if (!consecutive) {
            if (int(t_columns.size()) < n) t_columns.resize(size_t(n));
            columns = t_columns.data();
            int64_t fu = fu0;
            for (int i = 0; i < n; ++i, fu = kernels::Advance(fu, du)) columns[i] = tex.Texel(fu);
        }
        const bool modulate = s.colorOp == kOpModulate && s.alphaOp == kOpModulate;
        const bool plain = modulate && su.colour == 0xFFFFFFFFu;
        const int64_t fv0 = tex.Fixed(su.At(su.v, x0, y0)), dv = tex.Fixed(su.v.dy);
        if (consecutive && plain && write.CanWriteRect()) {
            int row0 = 0;
            if (StepsOneTexel(tex, fv0, dv, y1 - y0, &row0)) {
                k.blendSrcAlphaRect(t.pixels + size_t(y0) * t.width + x0, t.width,
                                    tex.texels + size_t(row0) * tex.size + column0, tex.size, n, y1 - y0);
                return true;
            }
        }
        uint32_t* span = SpanBuffer(n);
        for (int y = y0; y < y1; ++y) {
            const uint32_t* row = tex.texels + size_t(tex.Texel(kernels::Advance(fv0, dv, y - y0))) * tex.size;
            uint32_t* dst = t.pixels + size_t(y) * t.width + x0;
            // A sprite drawn one to one reads its texel rows straight from the texture.
            if (consecutive && plain) {
                write(dst, row + column0, n);
                continue;
            }
            if (consecutive)
                std::copy(row + column0, row + column0 + n, span);
            else
                k.gather(span, row, columns, n);
            if (modulate) {
                if (!plain) k.modulate(span, n, su.colour);
            } else {
                for (int i = 0; i < n; ++i) span[i] = Combine(span[i], su.colour, s.colorOp, s.alphaOp);
            }
            write(dst, span, n);
        }
        return true;
    }
    uint32_t* span = SpanBuffer(n);
    if (!s.texture) std::fill(span, span + n, su.colour);
    for (int y = y0; y < y1; ++y) {
        if (s.texture) ShadeSpan(span, n, x0, y, su, s);
        write(t.pixels + size_t(y) * t.width + x0, span, n);
    }
    return true;
}

}  // namespace

void SetFastPathsEnabled(bool enabled) { g_fastPaths = enabled; }

void Clear(const Target& t, uint32_t colour) {
    colour |= 0xFF000000u;
    if (t.rgb565) colour = QuantisePixel(colour, Format::R5G6B5);
    std::fill(t.pixels, t.pixels + size_t(t.width) * t.height, colour);
}

namespace {

// The attribute planes of the triangle (p0, p1, p2). False when it has no area.
bool MakeSetup(const ScreenVertex& p0, const ScreenVertex& p1, const ScreenVertex& p2, const PixelState& s,
               Setup* su) {
    const double det = (double(p1.x) - p0.x) * (double(p2.y) - p0.y) - (double(p2.x) - p0.x) * (double(p1.y) - p0.y);
    if (det == 0.0) return false;
    su->x0 = p0.x;
    su->y0 = p0.y;
    su->flatColour = p0.diffuse == p1.diffuse && p0.diffuse == p2.diffuse;
    su->colour = p0.diffuse;
    if (!su->flatColour) {
        auto plane = [&](int shift) {
            return MakePlane(Channel(p0.diffuse, shift), Channel(p1.diffuse, shift), Channel(p2.diffuse, shift), p0, p1,
                             p2, det);
        };
        su->a = plane(24), su->r = plane(16), su->g = plane(8), su->b = plane(0);
    }
    if (s.texture) {
        su->u = MakePlane(p0.u, p1.u, p2.u, p0, p1, p2, det);
        su->v = MakePlane(p0.v, p1.v, p2.v, p0, p1, p2, det);
    }
    return true;
}

struct FixedPoint {
    int64_t x, y;
};

FixedPoint Snap(const ScreenVertex& v) { return {std::lrint(double(v.x) * kSub), std::lrint(double(v.y) * kSub)}; }

int64_t Cross(const FixedPoint& a, const FixedPoint& b, const FixedPoint& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Fills a convex polygon of up to four snapped corners (either winding) with one set of planes.
void FillConvex(const Target& t, const PixelState& s, FixedPoint* q, int count, const Setup& su) {
    int64_t area = 0;
    for (int i = 1; i + 1 < count; ++i) area += Cross(q[0], q[i], q[i + 1]);
    if (area == 0) return;
    if (area < 0) std::reverse(q + 1, q + count);  // culling is off: both windings fill

    int64_t ymin = q[0].y, ymax = q[0].y;
    for (int i = 1; i < count; ++i) ymin = std::min(ymin, q[i].y), ymax = std::max(ymax, q[i].y);
    const int row0 = int(std::max<int64_t>(0, CeilDiv(ymin, kSub)));
    const int row1 = int(std::min<int64_t>(t.height - 1, FloorDiv(ymax, kSub)));
    if (row0 > row1) return;

    // Each edge bounds the span on one side; the bound moves by a fixed rational step per row, so it
    // is carried from row to row as a quotient and remainder instead of divided out every time.
    struct Bound {
        int kind;  // +1: a lowest column, -1: a highest column, 0: the edge is horizontal
        int64_t q, r, d, qs, rs;  // floor(N / d) as q and remainder r; N moves by qs * d + rs a row
        int64_t c, cs;  // horizontal edges: inside while c >= 0
        void Init(int64_t n, int64_t den, int64_t step) {
            d = den;
            q = FloorDiv(n, d);
            r = n - q * d;
            qs = FloorDiv(step, d);
            rs = step - qs * d;
        }
        void Next() {
            if (kind == 0) {
                c += cs;
                return;
            }
            q += qs;
            r += rs;
            // Branch-free: the carry follows the edge's slope, not a pattern a predictor learns.
            const int64_t carry = r >= d;
            q += carry;
            r -= d & -carry;
        }
    };
    Bound bounds[4];
    for (int i = 0; i < count; ++i) {
        const FixedPoint& a = q[i];
        const FixedPoint& b = q[(i + 1) % count];
        const int64_t dEdx = -(b.y - a.y), dEdy = b.x - a.x;
        // Left edges and flat top edges own the pixel centres that lie exactly on them.
        const bool topLeft = dEdx > 0 || (dEdx == 0 && dEdy > 0);
        // Inside when c + k * px >= 0, with c for the first row and k per column.
        const int64_t c = dEdy * (int64_t(row0) * kSub - a.y) - dEdx * a.x + (topLeft ? 0 : -1);
        const int64_t k = dEdx * kSub, cs = dEdy * kSub;
        Bound& bd = bounds[i];
        if (k > 0) {
            bd.kind = 1;  // px >= ceil(-c / k) = floor((-c + k - 1) / k)
            bd.Init(-c + k - 1, k, -cs);
        } else if (k < 0) {
            bd.kind = -1;  // px <= floor(c / -k)
            bd.Init(c, -k, cs);
        } else {
            bd.kind = 0;
            bd.c = c;
            bd.cs = cs;
        }
    }
    uint32_t* span = SpanBuffer(t.width);
    const SpanWriter write(t, s);
    // Filtered texels of a white sprite over the usual blend: every row is sampled and blended in
    // one call, straight into the frame.
    const Sampler sampler(s.texture);
    const bool batched = s.texture && s.linear && sampler.mask >= 0 && su.flatColour && su.colour == 0xFFFFFFFFu &&
                         s.colorOp == kOpModulate && s.alphaOp == kOpModulate && write.CanWriteRect();
    kernels::SampledRow* rows = nullptr;
    int rowCount = 0;
    if (batched) {
        if (t_rows.size() < size_t(row1 - row0 + 1)) t_rows.resize(size_t(row1 - row0 + 1));
        rows = t_rows.data();
    }
    // Lowest-column edges first, then highest-column ones, then horizontal ones.
    {
        Bound sorted[4];
        int at = 0;
        for (int kind : {1, -1, 0})
            for (int i = 0; i < count; ++i)
                if (bounds[i].kind == kind) sorted[at++] = bounds[i];
        std::copy(sorted, sorted + count, bounds);
    }
    int lows = 0, highs = 0;
    for (int i = 0; i < count; ++i) lows += bounds[i].kind > 0, highs += bounds[i].kind < 0;
    const int flats = count - lows - highs;
    for (int py = row0; py <= row1; ++py) {
        int64_t lo = 0, hi = t.width - 1;
        for (int i = 0; i < lows; ++i) {
            lo = std::max(lo, bounds[i].q);
            bounds[i].Next();
        }
        for (int i = lows; i < lows + highs; ++i) {
            hi = std::min(hi, bounds[i].q);
            bounds[i].Next();
        }
        for (int i = lows + highs; i < lows + highs + flats; ++i) {
            if (bounds[i].c < 0) hi = -1;
            bounds[i].Next();
        }
        if (lo > hi) continue;
        const int n = int(hi - lo + 1);
        if (batched) {
            rows[rowCount++] = {t.pixels + size_t(py) * t.width + lo, n, sampler.Fixed(su.At(su.u, int(lo), py)),
                                sampler.Fixed(su.At(su.v, int(lo), py))};
            continue;
        }
        ShadeSpan(span, n, int(lo), py, su, s);
        write(t.pixels + size_t(py) * t.width + lo, span, n);
    }
    if (rowCount > 0)
        kernels::Active().bilinearBlendRows(rows, rowCount, sampler.texels, __builtin_ctz(unsigned(sampler.size)),
                                            sampler.Fixed(su.u.dx), sampler.Fixed(su.v.dx));
}

bool SamePlane(const Plane& a, const Plane& b) {
    // Float corners of a turned rectangle give planes that agree to about six digits.
    auto near = [](double x, double y) { return std::fabs(x - y) <= 1e-9 + 1e-5 * std::fabs(x); };
    return near(a.dx, b.dx) && near(a.dy, b.dy);
}

}  // namespace

void DrawTriangle(const Target& t, const PixelState& s, const ScreenVertex& a0, const ScreenVertex& b0,
                  const ScreenVertex& c0) {
    if (!Finite(a0) || !Finite(b0) || !Finite(c0)) return;
    const ScreenVertex p[3] = {Sanitised(a0), Sanitised(b0), Sanitised(c0)};
    Setup su{};
    if (!MakeSetup(p[0], p[1], p[2], s, &su)) return;
    FixedPoint q[3] = {Snap(p[0]), Snap(p[1]), Snap(p[2])};
    FillConvex(t, s, q, 3, su);
}

void DrawQuad(const Target& t, const PixelState& s, const ScreenVertex v[4]) {
    if (!Finite(v[0]) || !Finite(v[1]) || !Finite(v[2]) || !Finite(v[3])) {
        DrawTriangle(t, s, v[0], v[1], v[2]);
        DrawTriangle(t, s, v[0], v[2], v[3]);
        return;
    }
    // Texture coordinates inside the clamp's range (as every sprite's are) need no copy.
    ScreenVertex fixedUp[4];
    const ScreenVertex* w = v;
    if (!TexCoordsInRange(v)) {
        for (int i = 0; i < 4; ++i) fixedUp[i] = Sanitised(v[i]);
        w = fixedUp;
    }
    if (g_fastPaths && DrawAxisAligned(t, s, w)) return;
    // A quad whose two triangles share their attribute planes (any sprite without corner offsets or
    // corner colours: a parallelogram) takes one set of planes for both, so its pixels do not depend
    // on which triangle they fall in; a convex one is then filled in one pass.
    Setup first{}, second{};
    const bool a = MakeSetup(w[0], w[1], w[2], s, &first), b = MakeSetup(w[0], w[2], w[3], s, &second);
    if (a && b && first.flatColour && second.flatColour && first.colour == second.colour &&
        (!s.texture || (SamePlane(first.u, second.u) && SamePlane(first.v, second.v)))) {
        FixedPoint q[4] = {Snap(w[0]), Snap(w[1]), Snap(w[2]), Snap(w[3])};
        const int64_t c0 = Cross(q[0], q[1], q[2]), c1 = Cross(q[1], q[2], q[3]), c2 = Cross(q[2], q[3], q[0]),
                      c3 = Cross(q[3], q[0], q[1]);
        const bool convex = (c0 > 0 && c1 > 0 && c2 > 0 && c3 > 0) || (c0 < 0 && c1 < 0 && c2 < 0 && c3 < 0);
        if (convex && g_fastPaths) {
            FillConvex(t, s, q, 4, first);
            return;
        }
        FixedPoint t1[3] = {q[0], q[1], q[2]}, t2[3] = {q[0], q[2], q[3]};
        FillConvex(t, s, t1, 3, first);
        FillConvex(t, s, t2, 3, first);
        return;
    }
    if (a) {
        FixedPoint t1[3] = {Snap(w[0]), Snap(w[1]), Snap(w[2])};
        FillConvex(t, s, t1, 3, first);
    }
    if (b) {
        FixedPoint t2[3] = {Snap(w[0]), Snap(w[2]), Snap(w[3])};
        FillConvex(t, s, t2, 3, second);
    }
}

}  // namespace platform::gfx::raster
