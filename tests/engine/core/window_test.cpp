// The error box is captioned with the window title and echoed to the debugger output.
#include "engine/core/window.h"
#include "platform/os/headless.h"
#include "platform/os/message_box.h"

#include <gtest/gtest.h>

TEST(ErrorBox, IsCaptionedWithTheTitleAndSentToTheDebugger) {
    platform::SetHeadless(true);
    ASSERT_TRUE(MainWindow.Create("Dunforge 2", nullptr, nullptr, 0, 0, 800, 600, 1));
    MainWindow.Show();
    MainWindow.ShowErrorBox("Can't load - data\\menu\\cursor.dds");
    // The count of one holds only if no box was recorded before this test's own.
    ASSERT_EQ(platform::RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(platform::RecordedMessageBoxes()[0].caption, "Dunforge 2");
    EXPECT_EQ(platform::RecordedMessageBoxes()[0].text, "Can't load - data\\menu\\cursor.dds");
    ASSERT_FALSE(platform::RecordedDebugOutput().empty());
    // Only the last entry is compared, so other debug output may come before the message.
    EXPECT_EQ(platform::RecordedDebugOutput().back(), "Can't load - data\\menu\\cursor.dds");
}

TEST(ErrorBox, BeforeTheWindowExistsTheGameTitleIsTheCaption) {
    platform::SetHeadless(true);
    // A fresh Window is used instead of MainWindow, which the test above may already have given a
    // title. Create is never called on it, so the caption has to come from a default.
    Window window;
    window.ShowErrorBox("Some files are corrupt.");
    ASSERT_EQ(platform::RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(platform::RecordedMessageBoxes()[0].caption, "Dunforge 2");
}
