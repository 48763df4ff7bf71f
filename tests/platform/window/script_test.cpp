// Scripted runs: timed events, screenshots and bad lines.
#include "platform/input/devices.h"
#include "platform/os/clock.h"
#include "platform/window/events.h"
#include "platform/window/messages.h"
#include "platform/window/script.h"
#include "platform/window/virtual_keys.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform;

// Plays scripts on a virtual clock and checks what reaches the message queue, the device records
// and the screenshot and state writers. LoadScript parses timed lines, and those that are due are
// delivered when events are pumped, which message and device reads also cause. Time moves only
// when a test advances it or when GetMessage waits for the next line, so results do not depend on
// the machine's speed. The script and the clock are shared by the process, so SetUp resets the
// clock and the queue, and TearDown stops the script.
class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseVirtualClock(0);
        ResetMessageQueue();
        AcquireDevice(InputDevice::Keyboard);
        AcquireDevice(InputDevice::Mouse);
    }
    // Lines not yet played would otherwise still be pending when the next test begins.
    void TearDown() override { StopScript(); }
};

// Keeps the checked parts of a message, since the loop reuses one Message.
struct Seen {
    uint32_t code;
    uintptr_t wParam;
    uint32_t timeMs;
};

TEST_F(ScriptTest, KeysAndMouseArriveAtTheirVirtualTimes) {
    std::string error;
    ASSERT_TRUE(LoadScript("# a short walk\n"
                           "24 key down Right   # start walking\n"
                           "48 mouse move 5 -3\n"
                           "60 key up Right\n"
                           "60 key down Space\n",
                           error))
        << error;
    std::vector<Seen> seen;
    bool rightDownAt36 = false, rightUpAt72 = false, spaceDownAt72 = false;
    MouseState mouse;
    int32_t mouseX = 0;
    // The game's frame loop: messages, then the devices, then a presented frame of 12 ms.
    for (int frame = 0; frame < 8; ++frame) {
        Message m;
        while (PeekMessage(m, true)) {
            // Cursor messages are left out so that the count of 3 covers the scripted keys.
            if (m.code != kMsgSetCursor) seen.push_back({m.code, m.wParam, m.timeMs});
        }
        KeyboardState keys;
        ASSERT_EQ(ReadKeyboard(keys), kOk);
        // The frames fall at 0, 12, 24 and so on up to 84 ms. Right is held from 24 to 60, so it
        // is down at 36 and up at 72. The key record has its own numbering, apart from the virtual
        // keys used in messages: 0xCD is Right and 0x39 is Space.
        if (TimeMs() == 36) rightDownAt36 = keys.keys[0xCD] == kDown;
        if (TimeMs() == 72) {
            rightUpAt72 = keys.keys[0xCD] == 0;
            spaceDownAt72 = keys.keys[0x39] == kDown;
        }
        ASSERT_EQ(ReadMouse(mouse), kOk);
        // Movement is handed out once. A total of 5 after eight reads shows that the step did not
        // come back in later frames.
        mouseX += mouse.x;
        if (TimeMs() == 48) {
            EXPECT_EQ(mouse.y, -3);
        }
        AdvanceClockForPresentedFrame();
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].code, kMsgKeyDown);
    EXPECT_EQ(seen[0].wParam, uintptr_t{kVkRight});
    EXPECT_EQ(seen[0].timeMs, 24u);
    EXPECT_EQ(seen[1].code, kMsgKeyUp);
    EXPECT_EQ(seen[1].timeMs, 60u);
    EXPECT_EQ(seen[2].code, kMsgKeyDown);
    EXPECT_EQ(seen[2].wParam, uintptr_t{kVkSpace});
    EXPECT_TRUE(rightDownAt36);
    EXPECT_TRUE(rightUpAt72);
    EXPECT_TRUE(spaceDownAt72);
    EXPECT_EQ(mouseX, 5);
}

TEST_F(ScriptTest, WaitingForAMessageMovesTheClockToTheNextEvent) {
    std::string error;
    ASSERT_TRUE(LoadScript("500 key down Return\n900 close\n", error)) << error;
    Message m;
    // No frame is presented here, so the wait itself moves the clock, first from 0 to 500 and then
    // to 900.
    ASSERT_EQ(GetMessage(m), 1);
    EXPECT_EQ(m.code, kMsgKeyDown);
    EXPECT_EQ(TimeMs(), 500u);
    ASSERT_EQ(GetMessage(m), 1);
    EXPECT_EQ(m.code, kMsgClose);
    EXPECT_EQ(TimeMs(), 900u);
    // Nothing more will come: the run ends instead of waiting for ever.
    EXPECT_EQ(GetMessage(m), 0);
}

TEST_F(ScriptTest, ScreenshotLineCallsTheWriterWithItsFile) {
    testsupport::TempDir dir;
    std::vector<std::pair<uint32_t, std::string>> shots;
    SetScreenshotWriter([&](const std::string& file) {
        shots.emplace_back(TimeMs(), file);
        testsupport::WriteText(dir.path() / "written.png", "frame");
        return true;
    });
    std::string error;
    ASSERT_TRUE(LoadScript("36 screenshot menu.png\n", error)) << error;
    // Four rounds are needed: they pump at 0, 12, 24 and 36 ms, and the line is due in the last
    // one.
    for (int frame = 0; frame < 4; ++frame) {
        PumpEvents();
        AdvanceVirtualClock(12);
    }
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].first, 36u);
    EXPECT_EQ(shots[0].second, "menu.png");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "written.png"));
    // The writer holds references to shots and dir, which end with this test, so it must be
    // removed first.
    SetScreenshotWriter(nullptr);
}

TEST_F(ScriptTest, StateLineCallsTheStateWriterWithItsFile) {
    std::vector<std::pair<uint32_t, std::string>> states;
    SetStateWriter([&](const std::string& file) {
        states.emplace_back(TimeMs(), file);
        return true;
    });
    std::string error;
    // Time 24 falls on a frame, but 30 lies between the frames at 24 and 36. The second entry is
    // therefore checked by its name alone.
    ASSERT_TRUE(LoadScript("24 state start.state\n30 state later.state\n", error)) << error;
    for (int frame = 0; frame < 4; ++frame) {
        PumpEvents();
        AdvanceVirtualClock(12);
    }
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0], (std::pair<uint32_t, std::string>{24u, "start.state"}));
    EXPECT_EQ(states[1].second, "later.state");
    // The writer refers to the local list, so it goes before the list does; the line below then
    // runs without one.
    SetStateWriter(nullptr);
    // Without a writer the line is reported, not fatal.
    ASSERT_TRUE(LoadScript("0 state lost.state\n", error)) << error;
    PumpEvents();
}

TEST_F(ScriptTest, BadLineIsReportedWithItsNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"0 key down A\n# fine\n100 jump\n", "line 3"},
        {"x key down A\n", "line 1"},
        {"0 key down A\n\n10 key down NoSuchKey\n", "line 3"},
        {"0 mouse move 1\n", "line 1"},
        {"0 joy axis 9 100\n", "line 1"},
        {"0 joy button 1 sideways\n", "line 1"},
        {"0 close now\n", "line 1"},
        {"-5 close\n", "line 1"},
        {"0 state\n", "line 1"},
        {"0 state a.state b.state\n", "line 1"},
    };
    for (auto [text, where] : cases) {
        // A fresh string for each case keeps an earlier message from passing for this one.
        std::string error;
        EXPECT_FALSE(LoadScript(text, error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << error;
    }
}

TEST_F(ScriptTest, BadScriptFromTheEnvironmentStopsTheRun) {
    testsupport::TempDir dir;
    testsupport::WriteText(dir.path() / "run.txt", "0 activate\n12 fly away\n");
    testsupport::ScopedEnv script("DUNFORGE2_SCRIPT", (dir.path() / "run.txt").string());
    EXPECT_FALSE(StartScriptFromEnvironment());
    EXPECT_NE(ScriptError().find("line 2"), std::string::npos);
    Message m;
    // The valid first line is not played either: the loop gets 0 at once and the run ends.
    EXPECT_EQ(GetMessage(m), 0);
}

TEST_F(ScriptTest, FrameTimeComesFromTheRunsOptions) {
    SetAutomation(AutomationOptions{});
    EXPECT_EQ(ScriptFrameMs(), 12u);
    AutomationOptions options;
    // The flag marks the frame time as given; with default options it is 12 ms.
    options.frameMsGiven = true;
    options.frameMs = 20;
    SetAutomation(options);
    EXPECT_EQ(ScriptFrameMs(), 20u);
}

TEST_F(ScriptTest, TheOptionsAreReadOnceForTheRun) {
    // The first call below is what reads the variable, so it must be set before that and SetUp
    // must not ask for the options.
    testsupport::ScopedEnv first("DUNFORGE2_FRAME_MS", std::string("20"));
    EXPECT_EQ(ScriptFrameMs(), 20u);
    // A later change of the environment is not seen: every module keeps the same frame time.
    testsupport::ScopedEnv second("DUNFORGE2_FRAME_MS", std::string("30"));
    EXPECT_EQ(ScriptFrameMs(), 20u);
    EXPECT_EQ(Automation().frameMs, 20u);
}

TEST_F(ScriptTest, ControllerLinesGiveAScriptedController) {
    std::string error;
    ASSERT_TRUE(LoadScript("0 joy axis 0 32767\n0 joy button 2 down\n", error)) << error;
    // The loaded joy lines are enough for a controller to be found, with no hardware attached.
    ASSERT_TRUE(OpenFirstJoystick());
    AcquireDevice(InputDevice::Joystick);
    JoystickState j;
    ASSERT_EQ(ReadJoystick(j), kOk);  // the read pumps the due events
    // Full deflection in the script, 32767, becomes 1000 in the game's record.
    EXPECT_EQ(j.x, 1000);
    EXPECT_EQ(j.buttons[2], kDown);
}

TEST_F(ScriptTest, MouseButtonsFollowTheRecordsNumbering) {
    std::string error;
    // The script calls the right button 3 and the middle one 2, while the record keeps right at
    // index 1 and middle at 2. Subtracting one from the script's number would swap the two.
    ASSERT_TRUE(LoadScript("0 mouse down 3\n0 mouse down 2\n", error)) << error;
    MouseState m;
    ASSERT_EQ(ReadMouse(m), kOk);
    EXPECT_EQ(m.buttons[0], 0);
    EXPECT_EQ(m.buttons[1], kDown);  // right
    EXPECT_EQ(m.buttons[2], kDown);  // middle
}

}  // namespace
