// Image surfaces, textures, vertex buffers and rectangle copies.
#include "platform/gfx/surface.h"

namespace platform::gfx {

// Holds the pixel storage behind surfaces and vertex buffers, and the rounding that makes 32-bit
// pixels look like a lower format. Writers take a pointer through a lock and may store any ARGB
// value; ending a surface lock rounds the whole surface, and a rectangle copy rounds each pixel as
// it lands. A texture passes its calls on to its single surface. One flag per object allows one
// lock at a time, so each lock must be ended before the next.
uint32_t QuantisePixel(uint32_t c, Format format) {
    switch (format) {
        case Format::A4R4G4B4: {
            // Keep the top four bits of each channel and widen them back exactly (x * 17).
            const uint32_t hi = c & 0xF0F0F0F0u;
            // A channel of 0xAB becomes 0xA0 | 0x0A = 0xAA.
            return hi | (hi >> 4);
        }
        case Format::R5G6B5: {
            uint32_t r = (c >> 19) & 0x1F, g = (c >> 10) & 0x3F, b = (c >> 3) & 0x1F;
            // Repeating the top bits in the low ones makes full scale return to 255: 31 gives 248
            // | 7.
            r = (r << 3) | (r >> 2);
            g = (g << 2) | (g >> 4);
            b = (b << 3) | (b >> 2);
            return 0xFF000000u | (r << 16) | (g << 8) | b;
        }
        case Format::X8R8G8B8:
            return c | 0xFF000000u;
        default:
            return c;
    }
}

Surface::Surface(uint32_t width, uint32_t height, Format format)
    : width_(width), height_(height), format_(format), pixels_(size_t(width) * height, 0u) {
    // Zeroed pixels would have alpha 0, which these formats cannot hold; for the others zero is
    // already a valid value.
    if (format == Format::X8R8G8B8 || format == Format::R5G6B5) Quantise();
}

Status Surface::LockRect(LockedRect* out) {
    if (!out || locked_) return kFail;
    locked_ = true;
    // Rows are 32 bits per pixel even for 16-bit formats, so callers must write ARGB.
    out->pitch = int32_t(width_ * 4);
    out->bits = pixels_.data();
    return kOk;
}

Status Surface::UnlockRect() {
    if (!locked_) return kFail;
    locked_ = false;
    Quantise();
    return kOk;
}

void Surface::Quantise() {
    if (format_ == Format::A8R8G8B8 || format_ == Format::Unknown) return;
    for (uint32_t& p : pixels_) p = QuantisePixel(p, format_);
}

Status Texture::GetLevelDesc(uint32_t level, SurfaceDesc* out) const {
    if (level != 0 || !out) return kFail;
    *out = level_->GetDesc();
    return kOk;
}

Status Texture::LockRect(uint32_t level, LockedRect* out) {
    if (level != 0) return kFail;
    return level_->LockRect(out);
}

Status Texture::UnlockRect(uint32_t level) {
    if (level != 0) return kFail;
    return level_->UnlockRect();
}

Status VertexBuffer::Lock(uint32_t offset, uint32_t size, void** out) {
    if (!out || locked_ || offset > bytes_.size()) return kFail;
    // With 96 bytes and offset 24, a size of 0 becomes 72.
    if (size == 0) size = uint32_t(bytes_.size()) - offset;
    // The offset was checked above, so this subtraction cannot wrap.
    if (size > bytes_.size() - offset) return kFail;
    locked_ = true;
    *out = bytes_.data() + offset;
    return kOk;
}

Status VertexBuffer::Unlock() {
    if (!locked_) return kFail;
    locked_ = false;
    return kOk;
}

namespace {
bool Inside(const Rect& r, uint32_t w, uint32_t h) {
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && int64_t(r.right) <= int64_t(w) &&
           int64_t(r.bottom) <= int64_t(h);
}
}  // namespace

Status CopyRects(const Surface& source, const Rect* rects, uint32_t count, Surface& dest, const Point* points) {
    const Rect whole{0, 0, int32_t(source.Width()), int32_t(source.Height())};
    // Without rectangles the passed count is ignored and one whole-surface copy is made.
    if (!rects) count = 1;
    // All rectangles are checked before the second loop writes, so a bad one late in the list
    // leaves the destination untouched.
    for (uint32_t i = 0; i < count; ++i) {
        const Rect& r = rects ? rects[i] : whole;
        const Point p = points ? points[i] : Point{r.left, r.top};
        const Rect d{p.x, p.y, p.x + (r.right - r.left), p.y + (r.bottom - r.top)};
        if (!Inside(r, source.Width(), source.Height()) || !Inside(d, dest.Width(), dest.Height())) return kFail;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const Rect& r = rects ? rects[i] : whole;
        const Point p = points ? points[i] : Point{r.left, r.top};
        for (int32_t y = r.top; y < r.bottom; ++y) {
            const uint32_t* from = source.Pixels() + size_t(y) * source.Width() + r.left;
            uint32_t* to = dest.Pixels() + size_t(p.y + (y - r.top)) * dest.Width() + p.x;
            for (int32_t x = 0; x < r.right - r.left; ++x) to[x] = QuantisePixel(from[x], dest.GetFormat());
        }
    }
    return kOk;
}

}  // namespace platform::gfx
