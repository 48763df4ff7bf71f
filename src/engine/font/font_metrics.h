// The ".ufpt" metrics of a bitmap font: cell size, cells per row and one record per cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr uint32_t kFontMetricsMagic = 0x0000463E;
inline constexpr size_t kFontMetricsHeaderBytes = 16;
inline constexpr size_t kGlyphRecordBytes = 6;
// The largest file a count of 65535 records can describe; nothing beyond it is ever read.
inline constexpr size_t kMaxFontMetricsBytes = kFontMetricsHeaderBytes + kGlyphRecordBytes * 0xFFFF;

struct GlyphMetrics {
    uint16_t cell = 0;        // cell on the page, and the index of the record holding its advance
    char16_t character = 0;   // one UTF-16 unit
    uint16_t advance = 0;     // pixels the pen moves
};

struct FontMetrics {
    int cellWidth = 0;
    int cellHeight = 0;
    int cellsPerRow = 0;
    int reserved = 0;  // stored by the font tool, never used
    std::vector<GlyphMetrics> glyphs;
};

// Nullopt when the bytes are not a metrics file (wrong magic or a header cut short): the font then
// keeps what it had. A count larger than the records present gives only the complete records; a
// page layout without cells (no cells per row, or an empty cell) gives no glyphs at all.
std::optional<FontMetrics> ParseFontMetrics(std::span<const uint8_t> bytes);
