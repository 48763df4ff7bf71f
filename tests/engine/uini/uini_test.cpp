// The text reader returns values with their line ends, falls back to defaults and keeps buffers sound.
#include "engine/uini/uini.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// Each unit is written low byte first: U+0141 becomes 41 01. Leaving out the mark produces a file
// the reader does not accept, which AMissingFileOrMarkGivesTheDefault relies on.
std::vector<uint8_t> Utf16le(std::u16string_view text, bool withMark = true) {
    std::vector<uint8_t> bytes;
    if (withMark) bytes = {0xFF, 0xFE};
    for (char16_t c : text) {
        bytes.push_back(static_cast<uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<uint8_t>(c >> 8));
    }
    return bytes;
}

struct UiniFixture : ::testing::Test {
    testsupport::TempDir dir;
    std::string file = dir.str() + "\\unistring.uini";
    // Shared by the reads of one test and not cleared between them, so a read that leaves the
    // buffer alone shows the previous text. Tests that expect this reset out[0] first.
    char16_t out[64] = {};

    void Write(std::u16string_view text, bool withMark = true) {
        testsupport::WriteBytes(dir.path() / "unistring.uini", Utf16le(text, withMark));
    }
    // The default is always u"PLAY". The returned count must equal the length of the text in the
    // buffer, without the terminator.
    std::u16string Read(const char* section, const char* key, uint32_t capacity = 64) {
        uint32_t n = GetUnicodeProfileString(section, key, u"PLAY", out, capacity, file);
        std::u16string text(out);
        EXPECT_EQ(n, text.size());
        return text;
    }
};

TEST_F(UiniFixture, ValuesKeepTheirLineEnds) {
    Write(u"junk before\r\n[Buttons]\r\nStart = New game\r\nQuit=Leave\r\nTwice==x\r\n Indented=no\r\n"
          u"Blank  Spaced\r\nLast=end");
    // The value starts after the first '=' and the blanks round it, so "Twice==x" gives "=x". A
    // line without '=' splits at its blanks: "Blank  Spaced" gives "Spaced". A leading blank
    // belongs to the key, and key names are case-sensitive. The last line has no CR LF, so none is
    // returned.
    struct { const char* key; std::u16string expected; } cases[] = {
        {"Start", u"New game\r\n"},  {"Quit", u"Leave\r\n"},  {"Twice", u"=x\r\n"},
        {"Indented", u"PLAY"},       {" Indented", u"no\r\n"}, {"Blank", u"Spaced\r\n"},
        {"Last", u"end"},            {"start", u"PLAY"},       {"Missing", u"PLAY"},
    };
    for (auto& c : cases) EXPECT_EQ(Read("Buttons", c.key), c.expected) << c.key;
}

TEST_F(UiniFixture, AKeyWithOrWithoutBlanksAroundTheSignReadsTheSame) {
    Write(u"[A]\r\nk=text\r\nj = text\r\n");
    EXPECT_EQ(Read("A", "k"), Read("A", "j"));
}

TEST_F(UiniFixture, AValueFitsOnlyBelowTheCapacity) {
    Write(u"[A]\r\nk=12345678\r\n");  // ten units with the CR LF
    // Ten units and the terminator need exactly 11. At 10 the value no longer fits and the default
    // takes its place, and at 4 not even "PLAY" fits, since it needs 5.
    EXPECT_EQ(Read("A", "k", 11), u"12345678\r\n");
    out[0] = u'\0';
    EXPECT_EQ(Read("A", "k", 10), u"PLAY");
    out[0] = u'\0';
    EXPECT_EQ(Read("A", "k", 4), u"");  // neither fits: the buffer stays as it was
}

TEST_F(UiniFixture, OnlyTheFirstSectionOfANameIsRead) {
    Write(u"[A]\r\nk=first\r\n[B]\r\nx=1\r\n[A]\r\nk=second\r\nonly=later\r\n");
    EXPECT_EQ(Read("A", "k"), u"first\r\n");
    EXPECT_EQ(Read("A", "only"), u"PLAY");
    out[0] = u'\0';
    // Section names are case-sensitive. With no section "a" the buffer is left as it is, which is
    // empty here because it was cleared one line earlier.
    EXPECT_EQ(Read("a", "k"), u"");
}

TEST_F(UiniFixture, AMissingSectionLeavesTheBufferAndReturnsItsLength) {
    // "[Broken" lacks its closing bracket, so it opens no section and reading it behaves like
    // reading "None". Both calls return 4, the length of the "kept" already in the buffer.
    Write(u"[A]\r\nk=v\r\n[Broken\r\nk=v\r\n");
    std::u16string before = u"kept";
    std::copy(before.begin(), before.end(), out);
    EXPECT_EQ(GetUnicodeProfileString("None", "k", u"PLAY", out, 64, file), 4u);
    EXPECT_EQ(std::u16string(out), before);
    EXPECT_EQ(GetUnicodeProfileString("Broken", "k", u"PLAY", out, 64, file), 4u);
}

TEST_F(UiniFixture, AMissingFileOrMarkGivesTheDefault) {
    EXPECT_EQ(Read("A", "k"), u"PLAY");
    Write(u"[A]\r\nk=v\r\n", false);
    EXPECT_EQ(Read("A", "k"), u"PLAY");
    Write(u"");
    EXPECT_EQ(Read("A", "k"), u"PLAY");
    // A single byte is too short to hold the two-byte mark, so this file counts as unmarked.
    testsupport::WriteBytes(dir.path() / "unistring.uini", {0xFF});
    EXPECT_EQ(Read("A", "k"), u"PLAY");
}

TEST_F(UiniFixture, ALoneLineFeedDoesNotEndALine) {
    Write(u"[A]\r\nk=one\ntwo\r\n[B\n]\r\nz=1\r\n");
    EXPECT_EQ(Read("A", "k"), u"one\ntwo\r\n");
    EXPECT_EQ(Read("B\n", "z"), u"1\r\n");
}

TEST_F(UiniFixture, AnUnterminatedBufferIsTerminatedWithinItsCapacity) {
    Write(u"[A]\r\nk=v\r\n");
    // No terminator exists anywhere in the buffer, so its text length cannot be found within the
    // capacity. With capacity 8 the reader writes the terminator at index 7 and returns 7. A null
    // buffer or a capacity of 0 returns 0.
    std::fill(std::begin(out), std::end(out), u'x');
    EXPECT_EQ(GetUnicodeProfileString("None", "k", u"PLAY", out, 8, file), 7u);
    EXPECT_EQ(out[7], u'\0');
    EXPECT_EQ(GetUnicodeProfileString("A", "k", u"PLAY", nullptr, 8, file), 0u);
    EXPECT_EQ(GetUnicodeProfileString("A", "k", u"PLAY", out, 0, file), 0u);
}

TEST_F(UiniFixture, NamesCompareByTheLowByteOfEachUnit) {
    Write(u"[\u0141]\r\n\u0100k=yes\r\n");  // U+0141 and U+0100 have the low bytes 'A' and 0
    // The explicit length 2 is needed because the key begins with a zero byte, and a plain C
    // string would end there. The result is 5 units: "yes" and CR LF.
    EXPECT_EQ(GetUnicodeProfileString("A", std::string_view("\0k", 2), u"PLAY", out, 64, file), 5u);
    EXPECT_EQ(std::u16string(out), u"yes\r\n");
}

TEST_F(UiniFixture, LongLinesAreReadWhole) {
    // Read in fixed pieces, the tail of a long line could pass for a header of its own.
    std::u16string longValue(400, u'a');
    // The value is 400 letters, the three units of "[B]" and CR LF, 405 in total. Since that "[B]"
    // ends a line rather than starting one, it is no header, and j must come from the real section
    // with the value 2.
    Write(u"[A]\r\nk=" + longValue + u"[B]\r\nj=1\r\n[B]\r\nj=2\r\n");
    std::vector<char16_t> big(512);
    EXPECT_EQ(GetUnicodeProfileString("A", "k", u"PLAY", big.data(), 512, file), 405u);
    EXPECT_EQ(Read("B", "j"), u"2\r\n");
}

}  // namespace
