// Builds ".ufpt" metrics files for tests, field by field.
#pragma once

#include <cstdint>
#include <vector>

namespace testsupport {

// Turns a header and a list of glyph records into bytes, with every value stored as 16 bits, low
// byte first. The header takes 16 bytes and each record 6. Nothing is validated, so tests can
// build files whose header contradicts their records.
struct UfptGlyph {
    uint16_t cell;
    char16_t character;
    uint16_t advance;
};

inline std::vector<uint8_t> Ufpt(uint16_t cellW, uint16_t cellH, uint16_t perRow, const std::vector<UfptGlyph>& glyphs,
                                 int count = -1, uint32_t magic = 0x0000463E) {
    std::vector<uint8_t> out;
    auto put16 = [&](uint32_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    put16(magic & 0xFFFF);
    put16(magic >> 16);
    // A negative count stands for the real number of records; other values are written as given,
    // cut to 16 bits.
    put16(count < 0 ? uint32_t(glyphs.size()) : uint32_t(count));
    put16(cellW);
    put16(cellH);
    put16(perRow);
    put16(0xBEEF);
    put16(0);
    for (const UfptGlyph& g : glyphs) {
        put16(g.cell);
        put16(g.character);
        put16(g.advance);
    }
    return out;
}

}  // namespace testsupport
