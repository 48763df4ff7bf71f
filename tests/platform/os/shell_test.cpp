// Headless runs record what the game asks the desktop to open and open nothing.
#include "platform/os/headless.h"
#include "platform/os/shell.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

TEST(ShellOpen, HeadlessRunsRecordTheCallOnly) {
    platform::SetHeadless(true);
    testsupport::TempDir dir;
    testsupport::WriteText(dir.path() / "play.url", "[InternetShortcut]\r\nURL=about:blank\r\n");
    testsupport::ScopedCwd cwd(dir.path());
    EXPECT_TRUE(platform::ShellOpen("PLAY.URL"));
    EXPECT_FALSE(platform::ShellOpen("Data\\Highscore.html"));  // no such file
    EXPECT_TRUE(platform::ShellOpen("https://example.invalid/scores?x=1"));
    EXPECT_EQ(platform::RecordedShellOpens(),
              (std::vector<std::string>{"PLAY.URL", "Data\\Highscore.html", "https://example.invalid/scores?x=1"}));
}
