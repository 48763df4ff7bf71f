// Code page 1250 bytes to UTF-16 and back, as typed characters and names need them.
#include "platform/os/codepage.h"

#include <gtest/gtest.h>

// Checks conversion in both directions between code page bytes, UTF-16 and UTF-8, including what
// replaces input that cannot be converted.
TEST(CodePage1250, MapsBytesToTheirCharacters) {
    struct { uint8_t byte; char16_t unit; } cases[] = {
        {'A', u'A'}, {0x80, u'\u20AC'}, {0x8A, u'\u0160'}, {0x9A, u'\u0161'}, {0xA5, u'\u0104'},
        {0xB9, u'\u0105'}, {0xE8, u'\u010D'}, {0xE9, u'\u00E9'}, {0xFF, u'\u02D9'},
    };
    for (auto& c : cases) {
        EXPECT_EQ(platform::CodePageToUtf16(1250, c.byte), c.unit) << int(c.byte);
        EXPECT_EQ(platform::Utf16ToCodePage(1250, c.unit), c.byte) << int(c.byte);
    }
    // The letter a is written as \x61 because a hex escape takes in all hex digits that follow it.
    EXPECT_EQ(platform::CodePageToUtf16(1250, std::string_view("\x8A\x61\xE8", 3)), u"\u0160a\u010D");
}

TEST(CodePage1250, UnrepresentableUnitsBecomeAQuestionMark) {
    // U+00C0 is an accented A missing from this page; it must not be flattened to a plain A.
    for (char16_t unit : {u'\u00C0', u'\u4E2D', u'\u0416', u'\uFFFD'})
        EXPECT_EQ(platform::Utf16ToCodePage(1250, unit), '?') << int(unit);
}

TEST(CodePage, AnUnknownPageKeepsEachByte) {
    EXPECT_EQ(platform::CodePageToUtf16(99999, 0xE8), u'\u00E8');
}

TEST(Utf8, RoundTripsAndReplacesBrokenSequences) {
    // The last character needs a surrogate pair in UTF-16 and four bytes in UTF-8.
    std::u16string text = u"Dunforge \u0160\u010D \U0001F600";
    EXPECT_EQ(platform::Utf8ToUtf16(platform::Utf16ToUtf8(text)), text);
    // 0xC3 starts a two-byte sequence that the text's end cuts off.
    EXPECT_EQ(platform::Utf8ToUtf16("a\xC3"), u"a\uFFFD");
    EXPECT_EQ(platform::Utf8ToUtf16("\xFF" "b"), u"\uFFFDb");
}
