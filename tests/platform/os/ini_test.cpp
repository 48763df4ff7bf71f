// The profile functions read and write settings as the game's files expect.
#include "platform/os/ini.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

struct IniFixture : ::testing::Test {
    testsupport::TempDir dir;
    std::string file = dir.str() + "/config.ini";
    void Write(const std::string& text) { testsupport::WriteText(dir.path() / "config.ini", text); }
};

TEST_F(IniFixture, ReadsIntegersAsTheirLeadingNumber) {
    Write("[CONFIG]\r\nA=55zz\r\nB= -1 \r\nC=abc\r\nD=\r\nE=0x1F\r\n");
    struct { const char* key; int expected; } cases[] = {
        {"A", 55}, {"b", -1}, {"C", 0}, {"D", 7}, {"E", 31}, {"missing", 7},
    };
    for (auto& c : cases) EXPECT_EQ(platform::GetProfileInt("config", c.key, 7, file), c.expected) << c.key;
    EXPECT_EQ(platform::GetProfileInt("CONFIG", "A", 7, dir.str() + "/none.ini"), 7);
}

TEST_F(IniFixture, TheFirstSectionAndKeyWin) {
    Write("[S]\nk=1\nK=2\n[s]\nk=3\nonly=4\n");
    EXPECT_EQ(platform::GetProfileInt("S", "k", 0, file), 1);
    EXPECT_EQ(platform::GetProfileInt("S", "only", 0, file), 0);
}

TEST_F(IniFixture, StringsAreTrimmedUnquotedAndCut) {
    Write("; comment\n[Logo]\nPath =  \"data\\logo.dds\" \nText=a ; b\n");
    EXPECT_EQ(platform::GetProfileString("logo", "path", "", file), "data\\logo.dds");
    EXPECT_EQ(platform::GetProfileString("logo", "text", "", file), "a ; b");
    EXPECT_EQ(platform::GetProfileString("logo", "none", "dflt  ", file), "dflt");
    char out[5];
    EXPECT_EQ(platform::GetProfileString("logo", "path", "", out, sizeof out, file), 4u);
    EXPECT_STREQ(out, "data");
}

TEST_F(IniFixture, AWriteKeepsOtherLinesOrderAndSpelling) {
    Write("; settings\n[CONFIG]\nFullScreen=1\nVsync=1\n\n[Other]\nx=1\n");
    ASSERT_TRUE(platform::WriteProfileString("CONFIG", "VSync", "0", file));
    ASSERT_TRUE(platform::WriteProfileString("config", "Depth", "32", file));
    ASSERT_TRUE(platform::WriteProfileString("New", "k", "v", file));
    EXPECT_EQ(testsupport::ReadText(dir.path() / "config.ini"),
              "; settings\r\n[CONFIG]\r\nFullScreen=1\r\nVsync=0\r\nDepth=32\r\n\r\n[Other]\r\nx=1\r\n\r\n[New]\r\nk=v\r\n");
}

TEST_F(IniFixture, AWriteCreatesTheFile) {
    ASSERT_TRUE(platform::WriteProfileString("CONFIG", "Depth", "16", file));
    EXPECT_EQ(platform::GetProfileInt("CONFIG", "Depth", 3, file), 16);
}

TEST_F(IniFixture, ReadsUtf16AndUtf8MarkedFiles) {
    testsupport::WriteBytes(dir.path() / "config.ini",
                            {0xEF, 0xBB, 0xBF, '[', 'A', ']', '\n', 'k', '=', '5', '\n'});
    EXPECT_EQ(platform::GetProfileInt("A", "k", 0, file), 5);
    testsupport::WriteBytes(dir.path() / "config.ini",
                            {0xFF, 0xFE, '[', 0, 'A', 0, ']', 0, '\n', 0, 'k', 0, '=', 0, '6', 0});
    EXPECT_EQ(platform::GetProfileInt("A", "k", 0, file), 6);
}

}  // namespace
