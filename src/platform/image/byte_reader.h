// A cursor over a byte span that never reads past its end: every read reports whether it fitted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::image_detail {

// Reads little-endian integers and byte runs from a span, moving one shared position forward. A
// read that does not fit returns false and changes neither the position nor the output, so calls
// can be chained with || and stop at the first failure. The span is borrowed and must outlive the
// reader and the runs it hands out.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Position() const { return pos_; }
    // Cannot wrap, because the position never exceeds the size.
    size_t Remaining() const { return bytes_.size() - pos_; }
    bool Seek(size_t pos) {
        // Seeking exactly to the end is allowed.
        if (pos > bytes_.size()) return false;
        pos_ = pos;
        return true;
    }
    bool Skip(size_t n) {
        if (n > Remaining()) return false;
        pos_ += n;
        return true;
    }
    bool U8(uint8_t& v) {
        if (Remaining() < 1) return false;
        v = bytes_[pos_++];
        return true;
    }
    bool U16(uint16_t& v) {
        if (Remaining() < 2) return false;
        v = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    bool U32(uint32_t& v) {
        if (Remaining() < 4) return false;
        v = static_cast<uint32_t>(bytes_[pos_]) | (static_cast<uint32_t>(bytes_[pos_ + 1]) << 8) |
            (static_cast<uint32_t>(bytes_[pos_ + 2]) << 16) |
            (static_cast<uint32_t>(bytes_[pos_ + 3]) << 24);
        pos_ += 4;
        return true;
    }
    bool I32(int32_t& v) {
        uint32_t u;
        if (!U32(u)) return false;
        // The bits are kept, so 0xFFFFFFFE reads as -2.
        v = static_cast<int32_t>(u);
        return true;
    }
    // The next `n` bytes, consumed; false when fewer remain.
    bool Bytes(size_t n, std::span<const uint8_t>& out) {
        if (n > Remaining()) return false;
        out = bytes_.subspan(pos_, n);
        pos_ += n;
        return true;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

}  // namespace platform::image_detail
