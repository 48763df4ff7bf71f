// The profile functions read and write settings as the game's files expect.
#include "platform/os/ini.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// Each test writes a small config.ini into its own temporary folder, calls the profile functions
// on that path, and checks the returned value, the caller's buffer or the complete text left on
// disk. Reads take a default that stands in when nothing usable is found. Writes are checked
// against the whole file, so a change to a line that was not asked for shows up too.
struct IniFixture : ::testing::Test {
    testsupport::TempDir dir;
    // Members are initialised in the order they are declared, so dir must stay above file.
    std::string file = dir.str() + "/config.ini";
    void Write(const std::string& text) { testsupport::WriteText(dir.path() / "config.ini", text); }
};

TEST_F(IniFixture, ReadsIntegersAsTheirLeadingNumber) {
    Write("[CONFIG]\r\nA=55zz\r\nB= -1 \r\nC=abc\r\nD=\r\nE=0x1F\r\n");
    // Key b finds B, as names match without case. 55zz stops at the z and gives 55, and abc has no
    // digits and gives 0, but an empty value gives the default 7 like a missing key.
    struct { const char* key; int expected; } cases[] = {
        {"A", 55}, {"b", -1}, {"C", 0}, {"D", 7}, {"E", 31}, {"missing", 7},
    };
    for (auto& c : cases) EXPECT_EQ(platform::GetProfileInt("config", c.key, 7, file), c.expected) << c.key;
    EXPECT_EQ(platform::GetProfileInt("CONFIG", "A", 7, dir.str() + "/none.ini"), 7);
}

TEST_F(IniFixture, TheFirstSectionAndKeyWin) {
    // The search stays in the first [S], where the first k is 1. The later [s] is not merged in,
    // so "only" gives the default 0.
    Write("[S]\nk=1\nK=2\n[s]\nk=3\nonly=4\n");
    EXPECT_EQ(platform::GetProfileInt("S", "k", 0, file), 1);
    EXPECT_EQ(platform::GetProfileInt("S", "only", 0, file), 0);
}

TEST_F(IniFixture, StringsAreTrimmedUnquotedAndCut) {
    Write("; comment\n[Logo]\nPath =  \"data\\logo.dds\" \nText=a ; b\n");
    EXPECT_EQ(platform::GetProfileString("logo", "path", "", file), "data\\logo.dds");
    EXPECT_EQ(platform::GetProfileString("logo", "text", "", file), "a ; b");
    // The default loses its trailing blanks just as a value from the file does.
    EXPECT_EQ(platform::GetProfileString("logo", "none", "dflt  ", file), "dflt");
    // Five bytes hold "data" and the closing zero; the returned count of 4 leaves the zero out.
    char out[5];
    EXPECT_EQ(platform::GetProfileString("logo", "path", "", out, sizeof out, file), 4u);
    EXPECT_STREQ(out, "data");
}

TEST_F(IniFixture, AWriteKeepsOtherLinesOrderAndSpelling) {
    Write("; settings\n[CONFIG]\nFullScreen=1\nVsync=1\n\n[Other]\nx=1\n");
    ASSERT_TRUE(platform::WriteProfileString("CONFIG", "VSync", "0", file));
    ASSERT_TRUE(platform::WriteProfileString("config", "Depth", "32", file));
    ASSERT_TRUE(platform::WriteProfileString("New", "k", "v", file));
    // The new key goes behind the last key of its section, before the blank line, and the new
    // section goes to the end. Vsync keeps the file's spelling, and bare \n endings become \r\n.
    EXPECT_EQ(testsupport::ReadText(dir.path() / "config.ini"),
              "; settings\r\n[CONFIG]\r\nFullScreen=1\r\nVsync=0\r\nDepth=32\r\n\r\n[Other]\r\nx=1\r\n\r\n[New]\r\nk=v\r\n");
}

TEST_F(IniFixture, AWriteCreatesTheFile) {
    ASSERT_TRUE(platform::WriteProfileString("CONFIG", "Depth", "16", file));
    EXPECT_EQ(platform::GetProfileInt("CONFIG", "Depth", 3, file), 16);
}

TEST_F(IniFixture, ReadsUtf16AndUtf8MarkedFiles) {
    // The three mark bytes must be dropped, or the first line would not start with a bracket.
    testsupport::WriteBytes(dir.path() / "config.ini",
                            {0xEF, 0xBB, 0xBF, '[', 'A', ']', '\n', 'k', '=', '5', '\n'});
    EXPECT_EQ(platform::GetProfileInt("A", "k", 0, file), 5);
    testsupport::WriteBytes(dir.path() / "config.ini",
                            {0xFF, 0xFE, '[', 0, 'A', 0, ']', 0, '\n', 0, 'k', 0, '=', 0, '6', 0});
    EXPECT_EQ(platform::GetProfileInt("A", "k", 0, file), 6);
}

}  // namespace

namespace {

TEST_F(IniFixture, LinesOutsideSectionsAndWithoutSignsAreIgnored) {
    Write("k=outside\n[ CONFIG ]\nnoSign\nk = a=b \nempty=\n\n");
    EXPECT_EQ(platform::GetProfileString("CONFIG", "k", "d", file), "a=b");
    EXPECT_EQ(platform::GetProfileString("CONFIG", "noSign", "d", file), "d");
    // An empty value is a found string, so the default "d" is not used, while the integer read
    // below does fall back to its default.
    EXPECT_EQ(platform::GetProfileString("CONFIG", "empty", "d", file), "");
    EXPECT_EQ(platform::GetProfileInt("CONFIG", "empty", 3, file), 3);
    // One byte has room for the closing zero alone, so the count is 0 and the x is overwritten.
    char out[1] = {'x'};
    EXPECT_EQ(platform::GetProfileString("CONFIG", "k", "", out, sizeof out, file), 0u);
    EXPECT_EQ(out[0], '\0');
}

TEST_F(IniFixture, AWriteGoesIntoTheFirstSectionOfItsName) {
    Write("[A]\r\nk=1\r\n[a]\r\nk=2\r\n");
    ASSERT_TRUE(platform::WriteProfileString("a", "K", "9", file));
    EXPECT_EQ(testsupport::ReadText(dir.path() / "config.ini"), "[A]\r\nk=9\r\n[a]\r\nk=2\r\n");
}

TEST_F(IniFixture, AnUnreadableFileIsNotReplaced) {
    std::filesystem::create_directories(dir.path() / "config.ini");  // a folder where the file should be
    // A failed read must not pass for an empty file, or the write would drop the settings already
    // there.
    EXPECT_FALSE(platform::WriteProfileString("CONFIG", "Depth", "32", file));
    std::filesystem::remove(dir.path() / "config.ini");
    Write("[CONFIG]\nDepth=16\n");
    std::filesystem::permissions(dir.path() / "config.ini", std::filesystem::perms::none);
    if (testsupport::ReadBytes(dir.path() / "config.ini").empty()) {  // not running as root
        EXPECT_FALSE(platform::WriteProfileString("CONFIG", "Vsync", "1", file));
        std::filesystem::permissions(dir.path() / "config.ini", std::filesystem::perms::owner_all);
        EXPECT_EQ(testsupport::ReadText(dir.path() / "config.ini"), "[CONFIG]\nDepth=16\n");
    }
}

}  // namespace

namespace {

TEST_F(IniFixture, ANulInsideAValueEndsItInACBuffer) {
    // The length 12 keeps the zero byte inside the string; without it the text would end at "ab".
    Write(std::string("[A]\nk=ab\0cd\n", 12));
    char out[16];
    EXPECT_EQ(platform::GetProfileString("A", "k", "", out, sizeof out, file), 2u);
    EXPECT_STREQ(out, "ab");
}

}  // namespace
