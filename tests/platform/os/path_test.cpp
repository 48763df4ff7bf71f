// Game paths resolve to the files on disk whatever their case.
#include "platform/os/file.h"
#include "platform/os/path.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using testsupport::TempDir;

// Builds small file trees in temporary folders and checks that game paths, written with
// backslashes and in whatever case, reach the files on disk. Resolution is tested first, then the
// functions that take such paths: existence checks, atomic writes, file search and copying. Tests
// with relative paths enter the folder through ScopedCwd. One tree holds names that differ only in
// case, so the file system must tell case apart.
TEST(ResolvePath, MatchesEachComponentWithoutCase) {
    TempDir dir;
    testsupport::WriteText(dir.path() / "Data" / "Config" / "Hero.ini", "x");
    testsupport::ScopedCwd cwd(dir.path());
    EXPECT_EQ(platform::ResolvePath("data\\config\\HERO.INI"), "Data/Config/Hero.ini");
    EXPECT_EQ(platform::ResolvePath(".\\Data\\\\Config\\Hero.ini"), "Data/Config/Hero.ini");
    EXPECT_TRUE(platform::FileExists("DATA\\config\\hero.ini"));
}

TEST(ResolvePath, PrefersTheExactSpellingThenTheFirstInByteOrder) {
    TempDir dir;
    testsupport::WriteText(dir.path() / "a.qmp", "1");
    testsupport::WriteText(dir.path() / "A.qmp", "2");
    testsupport::WriteText(dir.path() / "b.QMP", "3");
    testsupport::WriteText(dir.path() / "B.qmp", "4");
    testsupport::ScopedCwd cwd(dir.path());
    EXPECT_EQ(platform::ResolvePath("a.qmp"), "a.qmp");
    EXPECT_EQ(platform::ResolvePath("A.qmp"), "A.qmp");
    // No file is spelled b.qmp, so b.QMP and B.qmp both fit. B (0x42) sorts before b (0x62), which
    // makes B.qmp the result.
    EXPECT_EQ(platform::ResolvePath("b.qmp"), "B.qmp");
}

TEST(ResolvePath, KeepsMissingComponentsForWrites) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "Save");
    std::string base = dir.str();
    // "save" takes the spelling of the folder on disk; New and Config.ini do not exist and keep
    // the caller's.
    EXPECT_EQ(platform::ResolvePath(base + "\\save\\New\\Config.ini"), base + "/Save/New/Config.ini");
}

TEST(ResolvePath, AWriteReachesTheFileOfAnotherCase) {
    TempDir dir;
    testsupport::WriteText(dir.path() / "Config.ini", "old");
    std::string path = dir.str() + "\\config.ini";
    ASSERT_TRUE(platform::WriteFileAtomic(path, {'n', 'e', 'w'}));
    EXPECT_EQ(testsupport::ReadText(dir.path() / "Config.ini"), "new");
    // A second file here would mean the write had skipped the case search, and later reads of this
    // spelling would miss Config.ini.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "config.ini"));
}

TEST(FindFiles, MatchesPatternsWithoutCase) {
    TempDir dir;
    testsupport::WriteText(dir.path() / "one.qmp", "");
    testsupport::WriteText(dir.path() / "TWO.QMP", "");
    testsupport::WriteText(dir.path() / "three.ogg", "");
    // The folder's name fits the pattern too, but the result must hold files only.
    std::filesystem::create_directories(dir.path() / "dir.qmp");
    auto names = platform::FindFiles(dir.str(), "*.qmp");
    // Directory order is not fixed, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"TWO.QMP", "one.qmp"}));
}

TEST(WildcardMatch, Cases) {
    EXPECT_TRUE(platform::WildcardMatch("*.ogg", "Track1.OGG"));
    EXPECT_TRUE(platform::WildcardMatch("a?c*", "abcdef"));
    EXPECT_FALSE(platform::WildcardMatch("*.ogg", "track.og"));
    EXPECT_TRUE(platform::WildcardMatch("*", ""));
}

TEST(CopyFile, FailIfExistsLeavesTheTarget) {
    TempDir dir;
    testsupport::WriteText(dir.path() / "src.ini", "source");
    testsupport::WriteText(dir.path() / "dst.ini", "kept");
    // DST.ini must resolve to dst.ini before the existence check, or the copy would make a second
    // file.
    EXPECT_FALSE(platform::CopyFile(dir.str() + "/src.ini", dir.str() + "/DST.ini", true));
    EXPECT_EQ(testsupport::ReadText(dir.path() / "dst.ini"), "kept");
    EXPECT_TRUE(platform::CopyFile(dir.str() + "/src.ini", dir.str() + "/new.ini", true));
    EXPECT_EQ(testsupport::ReadText(dir.path() / "new.ini"), "source");
}
