// ".ufpt" reading: valid files, and damaged ones that must neither crash nor read too far.
#include "engine/font/bitmap_font.h"
#include "engine/font/font_metrics.h"
#include "engine/resources/archive.h"
#include "engine/resources/archive_writer.h"
#include "support/test_support.h"
#include "ufpt_writer.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Ufpt;

// Feeds the metrics parser and the font's loader with files built field by field, some of them cut
// short or given header values that contradict their records. The first tests parse bytes in
// memory, while those on the fixture write files into a temporary directory that is also the
// current one. A file is either refused, in which case a font keeps the metrics it had, or it
// yields the records that are complete and usable.
TEST(FontMetrics, ValidFileGivesItsLayoutAndRecordsInOrder) {
    const auto bytes = Ufpt(12, 20, 16, {{0, u'A', 11}, {1, u'B', 9}, {2, u'\u0158', 13}});
    auto m = ParseFontMetrics(bytes);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->cellWidth, 12);
    EXPECT_EQ(m->cellHeight, 20);
    EXPECT_EQ(m->cellsPerRow, 16);
    // Ufpt writes this value right after the cells per row, so finding it here shows that the
    // header fields are read from their proper places.
    EXPECT_EQ(m->reserved, 0xBEEF);
    ASSERT_EQ(m->glyphs.size(), 3u);
    EXPECT_EQ(m->glyphs[2].character, u'\u0158');
    EXPECT_EQ(m->glyphs[2].advance, 13);
    EXPECT_EQ(m->glyphs[1].cell, 1);
}

TEST(FontMetrics, DamagedFilesGiveNothingOrOnlyCompleteRecords) {
    const std::vector<testsupport::UfptGlyph> three = {{0, u'A', 11}, {1, u'B', 9}, {2, u'C', 13}};
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool parsed;
        size_t glyphs;
    };
    auto cut = [](std::vector<uint8_t> b, size_t n) {
        b.resize(n);
        return b;
    };
    // Parsing succeeds once the 16 header bytes are there with the right magic. The glyph count is
    // then the smaller of the header's count and the complete records: a cut to 16 + 6 * 2 + 5 =
    // 33 bytes leaves two records and five of the third one's six bytes, so two glyphs. A zero
    // cell width or zero cells per row still parses but gives no glyphs.
    const Case cases[] = {
        {"wrong magic", Ufpt(8, 8, 4, three, -1, 0x0000463F), false, 0},
        {"empty", {}, false, 0},
        {"header cut short", cut(Ufpt(8, 8, 4, three), 15), false, 0},
        {"header only", cut(Ufpt(8, 8, 4, three), 16), true, 0},
        {"count past the end", Ufpt(8, 8, 4, three, 60000), true, 3},
        {"last record cut", cut(Ufpt(8, 8, 4, three), 16 + 6 * 2 + 5), true, 2},
        {"count below the records", Ufpt(8, 8, 4, three, 1), true, 1},
        {"no cells per row", Ufpt(8, 8, 0, three), true, 0},
        {"empty cells", Ufpt(0, 8, 4, three), true, 0},
    };
    for (const Case& c : cases) {
        auto m = ParseFontMetrics(c.bytes);
        EXPECT_EQ(m.has_value(), c.parsed) << c.what;
        if (m) {
            EXPECT_EQ(m->glyphs.size(), c.glyphs) << c.what;
        }
    }
}

struct FontFiles : ::testing::Test {
    testsupport::TempDir dir;
    // Must stay below dir: it is built from dir's path, and destruction in reverse order ends it
    // before the directory object goes.
    testsupport::ScopedCwd cwd{dir.path()};
    BitmapFont font;
    // Each test has its own directory and may put an archive there, so the archive state is reset
    // on both sides of a test.
    void SetUp() override { ResetArchives(); }
    void TearDown() override { ResetArchives(); }
    void Write(const char* name, const std::vector<uint8_t>& bytes) { testsupport::WriteBytes(dir.path() / name, bytes); }
};

TEST_F(FontFiles, InvalidFilesKeepTheMetricsTheFontHad) {
    Write("good.ufpt", Ufpt(8, 8, 4, {{0, u'A', 7}}));
    Write("bad.ufpt", Ufpt(8, 8, 4, {{0, u'B', 7}}, -1, 0x12345678));
    // The first four bytes are the right magic, so this file is refused for its length alone.
    Write("short.ufpt", {0x3E, 0x46, 0, 0, 1});
    font.LoadMetrics("good.ufpt");
    font.LoadMetrics("bad.ufpt");
    font.LoadMetrics("short.ufpt");
    font.LoadMetrics("missing.ufpt");
    EXPECT_EQ(font.FindGlyph(u'A'), 0);
    EXPECT_EQ(font.FindGlyph(u'B'), kNoGlyph);
    EXPECT_EQ(font.Metrics().cellWidth, 8);
}

TEST_F(FontFiles, RecordsNamingCellsPastTheRecordsAreNoGlyphs) {
    // Four records make cells 0 to 3 valid. The first record for B names cell 65535 and must not
    // hide the later one with cell 1 and advance 3.
    Write("f.ufpt", Ufpt(8, 8, 4, {{0, u'A', 7}, {65535, u'B', 5}, {2, u'C', 6}, {1, u'B', 3}}));
    font.LoadMetrics("f.ufpt");
    EXPECT_EQ(font.FindGlyph(u'A'), 0);
    EXPECT_EQ(font.FindGlyph(u'B'), 1);  // the later, usable record
    EXPECT_EQ(font.FindGlyph(u'C'), 2);
    EXPECT_DOUBLE_EQ(font.GetTextWidth(1.0, u"ABC"), 7 + 3 + 6);
}

TEST_F(FontFiles, ArchiveIsReadBeforeTheDisk) {
    // The disk and the archive hold the same path with different contents, so the glyph found
    // tells which was read: D from the disk, Z from the archive. The name asked for differs from
    // both in letter case.
    Write("font.ufpt", Ufpt(8, 8, 4, {{0, u'D', 7}}));
    testsupport::WriteBytes(dir.path() / "Data" / "data.kfa",
                            testsupport::ArchiveWriter().Add("Data\\font.ufpt", Ufpt(9, 9, 2, {{0, u'Z', 4}})).Build());
    font.LoadMetrics("data\\FONT.ufpt");
    EXPECT_EQ(font.FindGlyph(u'Z'), 0);
    EXPECT_EQ(font.Metrics().cellWidth, 9);
}

}  // namespace
