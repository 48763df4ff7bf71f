// The data folder follows the XDG rules; boxes reach the presenter only when someone can see them.
#include "platform/os/file.h"
#include "platform/os/headless.h"
#include "platform/os/known_folders.h"
#include "platform/os/message_box.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

// Exercises folder lookup, message boxes and file helpers against temporary folders. The folder
// tests steer the lookup through scoped environment variables, while the box test works on
// process-wide settings: the headless flag, the presenter and the list of recorded boxes.
TEST(KnownFolders, TheDataFolderLiesUnderXdgDataHome) {
    testsupport::TempDir dir;
    testsupport::ScopedEnv xdg("XDG_DATA_HOME", dir.str() + "/share//");
    EXPECT_EQ(platform::CommonAppDataFolder(), dir.str() + "/share");
    // Asking for the folder also creates it.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "share"));
    EXPECT_EQ(platform::GameDataFolder(), dir.str() + "/share/Vantorel/Quillmoor2/");
}

TEST(KnownFolders, ARelativeXdgDataHomeIsIgnored) {
    testsupport::TempDir dir;
    testsupport::ScopedEnv xdg("XDG_DATA_HOME", std::string("relative/share"));
    // The fallback is built from HOME, so it is pointed at the temporary folder to keep the real
    // one untouched.
    testsupport::ScopedEnv home("HOME", dir.str());
    EXPECT_EQ(platform::CommonAppDataFolder(), dir.str() + "/.local/share");
}

TEST(MessageBox, ThePresenterShowsBoxesOnlyWithADisplay) {
    testsupport::ScopedEnv quiet("DUNFORGE2_BOXES_TO_STDERR", std::nullopt);
    std::vector<std::string> shown;
    platform::SetMessageBoxPresenter([&](const std::string& text, const std::string& caption) {
        shown.push_back(caption + ": " + text);
    });
    platform::SetHeadless(false);
    platform::ShowMessageBox("Can't load - a.dds", "Dunforge 2");
    platform::SetHeadless(true);
    platform::ShowMessageBox("Can't load - b.dds", "Dunforge 2");
    // The presenter holds a reference to shown, so it must be removed before that vector goes out
    // of scope.
    platform::SetMessageBoxPresenter({});
    EXPECT_EQ(shown, (std::vector<std::string>{"Dunforge 2: Can't load - a.dds"}));
    // Both boxes are recorded, including the one that was never presented.
    ASSERT_EQ(platform::RecordedMessageBoxes().size(), 2u);
    EXPECT_EQ(platform::RecordedMessageBoxes()[1].text, "Can't load - b.dds");
}

TEST(Files, FoldersAreNeverReadAsFiles) {
    testsupport::TempDir dir;
    std::string folder = dir.str() + "/Data";
    // Creates the missing parents as well, so Data itself exists for the checks below.
    ASSERT_TRUE(platform::CreateFolders(folder + "/Config/Deep"));
    EXPECT_FALSE(platform::CreateFolder(folder));  // exists already
    // On Linux a folder can be opened for reading like a file, so a successful open alone does not
    // prove that the path is a file.
    EXPECT_FALSE(platform::ReadWholeFile(folder));
    EXPECT_FALSE(platform::FileExists(folder));
    EXPECT_FALSE(platform::FileSize(folder));
    platform::File f;
    EXPECT_FALSE(f.Open(folder, platform::File::Mode::Read));
}

TEST(Files, AnAtomicWriteLeavesNoTemporaryFile) {
    testsupport::TempDir dir;
    ASSERT_TRUE(platform::WriteFileAtomic(dir.str() + "/data.kvs", {1, 2, 3}));
    EXPECT_EQ(testsupport::ReadBytes(dir.path() / "data.kvs"), (std::vector<uint8_t>{1, 2, 3}));
    // Counts the folder's entries: a temporary file left beside data.kvs would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    // A missing parent folder makes the write fail; it is not created on the way.
    EXPECT_FALSE(platform::WriteFileAtomic(dir.str() + "/missing/data.kvs", {1}));
}
