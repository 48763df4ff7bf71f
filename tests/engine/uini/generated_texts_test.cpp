// The demo data's text tables are marked UTF-16 files the reader understands.
#include "engine/uini/uini.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// Reads one value through the real demo file. The reader hands back its default when the key is
// absent, so u"<missing>" in the result marks an absent key and the tests compare against it.
std::u16string Text(const char* file, const char* section, const char* key) {
    char16_t out[255] = {};
    std::string path = testsupport::GameFile(file).string();
    GetUnicodeProfileString(section, key, u"<missing>", out, 255, path);
    return out;
}

TEST(GeneratedTexts, BothTablesCarryTheByteOrderMark) {
    for (const char* file : {"data/config/unistring.uini", "data/config/gamestring.uini"}) {
        auto bytes = testsupport::ReadBytes(testsupport::GameFile(file));
        // The size check is an ASSERT because the next lines index bytes 0 and 1. FF FE is the
        // byte order mark of little-endian UTF-16.
        ASSERT_GE(bytes.size(), 2u) << file;
        EXPECT_EQ(bytes[0], 0xFF) << file;
        EXPECT_EQ(bytes[1], 0xFE) << file;
    }
}

TEST(GeneratedTexts, EveryKeyHasAName) {
    const char* file = "data\\config\\unistring.uini";
    // The reader keeps a value's CR LF, so the expected text must carry it too.
    EXPECT_EQ(Text(file, "KeyName", "DIK_NONE"), u"---\r\n");
    EXPECT_EQ(Text(file, "KeyName", "DIK_EQUALS"), u"=\r\n");
    // For these sampled keys just presence is tested, so the wording can change freely.
    for (const char* key : {"DIK_1", "DIK_SPACE", "DIK_NUMPADENTER", "DIK_DELETE", "DIK_JOYBUTTON", "DIK_RMENU"})
        EXPECT_NE(Text(file, "KeyName", key), u"<missing>") << key;
}

TEST(GeneratedTexts, HintsAndCaptionsArePresent) {
    const char* file = "data\\config\\gamestring.uini";
    for (const char* key : {"Exit1", "Exit2", "Exit3", "Exit4", "Exit5", "Key"})
        EXPECT_NE(Text(file, "Hints", key), u"<missing>") << key;
    for (const char* key : {"PressAnyKey", "LevelPreview"}) EXPECT_NE(Text(file, "Text", key), u"<missing>") << key;
}

}  // namespace
