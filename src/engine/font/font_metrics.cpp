// Reading ".ufpt" files field by field, bounded by the bytes given.
#include "engine/font/font_metrics.h"

namespace {

uint16_t U16(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | (b[at + 1] << 8)); }

}  // namespace

std::optional<FontMetrics> ParseFontMetrics(std::span<const uint8_t> bytes) {
    if (bytes.size() < kFontMetricsHeaderBytes) return std::nullopt;
    const uint32_t magic = uint32_t(U16(bytes, 0)) | uint32_t(U16(bytes, 2)) << 16;
    if (magic != kFontMetricsMagic) return std::nullopt;
    FontMetrics m;
    const size_t count = U16(bytes, 4);
    m.cellWidth = U16(bytes, 6);
    m.cellHeight = U16(bytes, 8);
    m.cellsPerRow = U16(bytes, 10);
    m.reserved = U16(bytes, 12);
    // Cells are found by dividing by the row length; without it no cell has a place on the page.
    if (m.cellsPerRow == 0 || m.cellWidth == 0 || m.cellHeight == 0) return m;
    const size_t present = (bytes.size() - kFontMetricsHeaderBytes) / kGlyphRecordBytes;
    const size_t n = count < present ? count : present;
    m.glyphs.reserve(n);
    for (size_t k = 0; k < n; ++k) {
        const size_t at = kFontMetricsHeaderBytes + k * kGlyphRecordBytes;
        m.glyphs.push_back({U16(bytes, at), char16_t(U16(bytes, at + 2)), U16(bytes, at + 4)});
    }
    return m;
}
