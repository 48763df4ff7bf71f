// Image surfaces, textures and vertex buffers: plain memory the device owns no matter its state, so
// all of them survive a lost device and its reset.
#pragma once

#include "platform/gfx/types.h"
#include "platform/os/status.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::gfx {

struct SurfaceDesc {
    Format format = Format::Unknown;
    uint32_t width = 0;
    uint32_t height = 0;
};

struct LockedRect {
    int32_t pitch = 0;  // bytes per row
    void* bits = nullptr;
};

// Pixels are stored as 32-bit ARGB whatever the format; formats with fewer bits per channel are
// quantised when a lock ends or a copy lands, so what is drawn is what such a surface would hold.
class Surface {
public:
    Surface(uint32_t width, uint32_t height, Format format);

    SurfaceDesc GetDesc() const { return {format_, width_, height_}; }
    uint32_t Width() const { return width_; }
    uint32_t Height() const { return height_; }
    Format GetFormat() const { return format_; }

    Status LockRect(LockedRect* out);
    Status UnlockRect();

    uint32_t* Pixels() { return pixels_.data(); }
    const uint32_t* Pixels() const { return pixels_.data(); }
    uint32_t Pixel(uint32_t x, uint32_t y) const { return pixels_[size_t(y) * width_ + x]; }

    // Brings every pixel to what the format can hold.
    void Quantise();
    void Release() { delete this; }

private:
    ~Surface() = default;
    uint32_t width_, height_;
    Format format_;
    bool locked_ = false;
    std::vector<uint32_t> pixels_;
};

// A square texture with one level.
class Texture {
public:
    Texture(uint32_t size, Format format) : level_(new Surface(size, size, format)) {}

    uint32_t Size() const { return level_->Width(); }
    Format GetFormat() const { return level_->GetFormat(); }
    Status GetLevelDesc(uint32_t level, SurfaceDesc* out) const;
    // The level itself, not a copy: no reference counting, release nothing.
    Surface* GetSurfaceLevel(uint32_t level) { return level == 0 ? level_ : nullptr; }
    const Surface* Level() const { return level_; }
    Status LockRect(uint32_t level, LockedRect* out);
    Status UnlockRect(uint32_t level);
    void Release() {
        level_->Release();
        delete this;
    }

private:
    ~Texture() = default;
    Surface* level_;
};

class VertexBuffer {
public:
    VertexBuffer(uint32_t length, uint32_t format) : format_(format), bytes_(length) {}
    uint32_t Length() const { return uint32_t(bytes_.size()); }
    uint32_t GetFormat() const { return format_; }
    // A range beyond the buffer fails; a size of 0 means "to the end".
    Status Lock(uint32_t offset, uint32_t size, void** out);
    Status Unlock();
    const uint8_t* Data() const { return bytes_.data(); }
    void Release() { delete this; }

private:
    ~VertexBuffer() = default;
    uint32_t format_;
    bool locked_ = false;
    std::vector<uint8_t> bytes_;
};

// Copies rectangles of `source` to `dest` (each rectangle to its point, or to the same place when
// no points are given; the whole source when no rectangles are given). A rectangle that is empty
// or reaches outside either surface fails the call before anything is copied.
Status CopyRects(const Surface& source, const Rect* rects, uint32_t count, Surface& dest, const Point* points);

// The quantisation of one ARGB pixel to a format.
uint32_t QuantisePixel(uint32_t argb, Format format);

}  // namespace platform::gfx
