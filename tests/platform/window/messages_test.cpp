// Window messages from key, text and window events, translation and the default handling.
#include "platform/input/devices.h"
#include "platform/os/clock.h"
#include "platform/window/events.h"
#include "platform/window/messages.h"
#include "platform/window/script.h"
#include "platform/window/virtual_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform;

// Plays script lines at once: the same path as real events.
void Events(const std::string& lines) {
    std::string error;
    // A fatal assertion leaves only this helper, so a test that calls it runs on after a bad
    // script.
    ASSERT_TRUE(LoadScript(lines, error)) << error;
    PumpEvents();
}

// Takes messages off the queue until none is left, so a second call in the same test returns only
// what arrived since the first.
std::vector<Message> Drain() {
    std::vector<Message> out;
    Message m;
    while (PeekMessage(m, true)) out.push_back(m);
    return out;
}

// The clock and the message queue are shared by the whole process, so each test starts them afresh
// at time 0.
class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseVirtualClock(0);
        ResetMessageQueue();
    }
};

TEST_F(MessagesTest, KeyDownRepeatAndUpCarryVirtualKeys) {
    Events("0 key down A\n0 key down A\n0 key up A\n");
    std::vector<Message> m = Drain();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].code, kMsgKeyDown);
    EXPECT_EQ(m[0].wParam, uintptr_t{'A'});
    // Bit 30 of lParam says whether the key was already down. It is clear on the first press and
    // set on the second, as no key up came between them.
    EXPECT_EQ(m[0].lParam & (1 << 30), 0);
    EXPECT_EQ(m[1].code, kMsgKeyDown);  // auto-repeat
    EXPECT_NE(m[1].lParam & (1 << 30), 0);
    EXPECT_EQ(m[2].code, kMsgKeyUp);
    EXPECT_EQ(m[2].wParam, uintptr_t{'A'});
}

TEST_F(MessagesTest, TranslateMakesControlCharactersRightBehindTheirKey) {
    struct Case {
        const char* key;
        uintptr_t vk;
        uintptr_t character;  // 0: none
    };
    const Case cases[] = {
        {"Return", kVkReturn, 13}, {"Backspace", kVkBack, 8}, {"Tab", kVkTab, 9},
        {"Escape", kVkEscape, 27}, {"A", 'A', 0},           {"Left", kVkLeft, 0},
    };
    for (const Case& c : cases) {
        ResetMessageQueue();
        Events(std::string("0 key down ") + c.key + "\n0 key up " + c.key + "\n");
        Message m;
        ASSERT_TRUE(PeekMessage(m, true));
        ASSERT_EQ(m.code, kMsgKeyDown) << c.key;
        EXPECT_EQ(m.wParam, c.vk) << c.key;
        // The result says whether a character was made. The A key gives none here, because letters
        // arrive through text events instead.
        EXPECT_EQ(TranslateMessage(m), c.character != 0) << c.key;
        // The key up was queued before the translation, so the character has to go in ahead of it;
        // appended at the end, it would come out after the key up.
        ASSERT_TRUE(PeekMessage(m, true));
        if (c.character) {
            EXPECT_EQ(m.code, kMsgChar) << c.key;
            EXPECT_EQ(m.wParam, c.character) << c.key;
            ASSERT_TRUE(PeekMessage(m, true));
        }
        EXPECT_EQ(m.code, kMsgKeyUp) << c.key;
    }
}

TEST_F(MessagesTest, TextBecomesCharactersInTheCodePage) {
    SetMessageCodePage(1250);
    Events("0 text aZ \xC3\xA9\xC5\x91\n");  // "aZ éő"
    std::vector<Message> m = Drain();
    // Each accented letter is two bytes of UTF-8 in the script but one character in code page
    // 1250: é becomes 0xE9 and ő becomes 0xF5. With a, Z and the space that makes five messages.
    const uintptr_t expected[] = {'a', 'Z', ' ', 0xE9, 0xF5};
    ASSERT_EQ(m.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(m[i].code, kMsgChar);
        EXPECT_EQ(m[i].wParam, expected[i]) << i;
    }
}

intptr_t gClosed = 0;
// Counts close requests and passes everything on to the default handling, whose answer to Alt+F4
// comes back through this procedure as a close message.
intptr_t RecordingProcedure(uint32_t code, uintptr_t wParam, intptr_t lParam) {
    if (code == kMsgClose) ++gClosed;
    return DefWindowProc(code, wParam, lParam);
}

TEST_F(MessagesTest, AltF4IsASystemKeyThatCloses) {
    SetWindowProcedure(&RecordingProcedure);
    gClosed = 0;
    Events("0 key down Left Alt\n0 key down F4\n");
    std::vector<Message> m = Drain();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].code, kMsgSysKeyDown);
    EXPECT_EQ(m[0].wParam, uintptr_t{kVkMenu});
    EXPECT_EQ(m[1].code, kMsgSysKeyDown);
    EXPECT_EQ(m[1].wParam, uintptr_t{kVkF4});
    // Alt by itself must not close the window.
    DispatchMessage(m[0]);
    EXPECT_EQ(gClosed, 0);
    DispatchMessage(m[1]);
    // The count is already 1 when DispatchMessage returns, so the close is delivered during the
    // call and needs no further pump.
    EXPECT_EQ(gClosed, 1);
    // The procedure is set outside the fixture, so the test takes it off again.
    SetWindowProcedure(nullptr);
}

TEST_F(MessagesTest, TextWithAltHeldTypesNothing) {
    Events("0 key down Left Alt\n0 text a\n0 key up Left Alt\n0 text b\n");
    std::vector<Message> m = Drain();
    // Alt down, Alt up and the b make three; the a typed while Alt was held leaves no message.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].code, kMsgSysKeyDown);
    EXPECT_EQ(m[1].code, kMsgSysKeyUp);
    EXPECT_EQ(m[2].code, kMsgChar);
    EXPECT_EQ(m[2].wParam, uintptr_t{'b'});
}

TEST_F(MessagesTest, F10AloneIsASystemKey) {
    Events("0 key down F10\n");
    std::vector<Message> m = Drain();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].code, kMsgSysKeyDown);
}

TEST_F(MessagesTest, ShownWindowIsActivatedOnceAndMinimiseFlagsTheHighWord) {
    NotifyWindowShown();
    NotifyWindowShown();
    std::vector<Message> m = Drain();
    // Other messages may come with the activation, so the test counts activations rather than
    // relying on the queue's size.
    ASSERT_GE(m.size(), 1u);
    EXPECT_EQ(m[0].code, kMsgActivate);
    EXPECT_EQ(m[0].wParam, uintptr_t{kActivateActive});
    size_t activations = 0;
    for (const Message& x : m) activations += x.code == kMsgActivate;
    EXPECT_EQ(activations, 1u);
    EXPECT_TRUE(IsWindowActive());

    // Without this the final check would hold even if losing the focus released nothing.
    AcquireDevice(InputDevice::Keyboard);
    Events("0 minimize\n0 restore\n0 deactivate\n0 activate\n0 close\n");
    m = Drain();
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0].code, kMsgActivate);
    // The low word holds the activation state and the high word is 1 when the window is minimised.
    // The plain deactivation further down has a high word of 0.
    EXPECT_EQ(m[0].wParam, uintptr_t{kActivateInactive | (1u << 16)});
    EXPECT_EQ(m[1].wParam, uintptr_t{kActivateActive});
    EXPECT_EQ(m[2].wParam, uintptr_t{kActivateInactive});
    EXPECT_EQ(m[3].wParam, uintptr_t{kActivateActive});
    EXPECT_EQ(m[4].code, kMsgClose);
    // Losing the focus let go of the devices; the game acquires them again itself.
    EXPECT_FALSE(IsAcquired(InputDevice::Keyboard));
}

TEST_F(MessagesTest, GetMessageReturnsZeroForQuitAndPeekCanLeaveTheMessage) {
    PostMessage(kMsgKeyDown, 'X');
    PostQuitMessage(0);
    Message m;
    // Passing false leaves the message queued, so the GetMessage below returns the same key down.
    ASSERT_TRUE(PeekMessage(m, false));
    EXPECT_EQ(m.code, kMsgKeyDown);
    EXPECT_EQ(GetMessage(m), 1);
    EXPECT_EQ(m.wParam, uintptr_t{'X'});
    EXPECT_EQ(GetMessage(m), 0);
    EXPECT_EQ(m.code, kMsgQuit);
}

TEST_F(MessagesTest, GetMessageWithNothingToWaitForQuits) {
    // With no script and an empty queue nothing can arrive, and GetMessage must end the loop
    // rather than block.
    StopScript();
    Message m;
    EXPECT_EQ(GetMessage(m), 0);
}

TEST_F(MessagesTest, CursorCounterShowsAtZeroOrMore) {
    EXPECT_TRUE(IsSystemCursorVisible());
    // The counter starts at 0, so hiding gives -1 and showing brings it back to 0, which counts as
    // visible.
    EXPECT_EQ(ShowCursor(false), -1);
    EXPECT_FALSE(IsSystemCursorVisible());
    EXPECT_EQ(ShowCursor(true), 0);
    EXPECT_TRUE(IsSystemCursorVisible());
    // This switch hides the cursor even though the counter stands at 0.
    SetSystemCursor(false);
    EXPECT_FALSE(IsSystemCursorVisible());
}

}  // namespace
