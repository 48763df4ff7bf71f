// Key-code texts, key and button names, and the devices' life.
#include "engine/input/input.h"
#include "engine/input/key_codes.h"

#include "platform/os/clock.h"
#include "platform/window/events.h"
#include "platform/window/messages.h"
#include "platform/window/script.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks how key codes and button numbers are parsed, how their names are looked up in a text
// file, and how the input devices are created, acquired and released. The name tests write their
// own text file below a temporary current directory, apart from one that reads the demo game's.
// The device tests share the global input object and device pointers: InitInput creates the
// devices, Acquire makes their state readable, and ReleaseInput has to end each test. The last
// test joins these parts in a scripted message loop on a virtual clock.
std::u16string Text(const char16_t* buffer) { return std::u16string(buffer); }

TEST(KeyCodes, OneHundredInAscendingOrder) {
    // Starting from 0 with a strict comparison demands positive codes and rules out duplicates as
    // well as wrong order.
    int16_t previous = 0;
    for (const SupportedKey& key : kSupportedKeys) {
        EXPECT_GT(key.code, previous);
        previous = key.code;
    }
    EXPECT_EQ(FindSupportedKey(0x01), nullptr);
    EXPECT_EQ(FindSupportedKey(0x46), nullptr);
    ASSERT_NE(FindSupportedKey(0x1E), nullptr);
    EXPECT_STREQ(FindSupportedKey(0x1E)->name, "DIK_A");
    EXPECT_STREQ(FindSupportedKey(0xD3)->name, "DIK_DELETE");
    EXPECT_STREQ(FindSupportedKey(0x9C)->name, "DIK_NUMPADENTER");
}

TEST(ParseKeyCode, AcceptsOnlySupportedCodesWithTheirBlank) {
    // An accepted text is two hex digits in either case followed by exactly one blank. No blank,
    // two blanks or a leading blank fail, as do well-formed codes such as 01 and 46 that are not
    // in the key table. Here -2 stands for an expected failure.
    const std::pair<const char*, int16_t> cases[] = {
        {"1e ", 0x1E}, {"1E ", 0x1E}, {"d3 ", 0xD3}, {"02 ", 0x02}, {"9C ", 0x9C},
        {"01 ", -2},   {"46 ", -2},   {"1e", -2},   {"1e  ", -2}, {" 1e", -2}, {"", -2}, {"zz ", -2},
    };
    for (auto [text, expected] : cases) {
        int16_t code = -2;  // untouched on failure
        int ok = AppInput.ParseKeyCode(code, text);
        EXPECT_EQ(ok, expected != -2 ? 1 : 0) << text;
        EXPECT_EQ(code, expected) << text;
    }
    // A null text is refused too, and the caller's value stays as it was.
    int16_t code = 7;
    EXPECT_EQ(AppInput.ParseKeyCode(code, nullptr), 0);
    EXPECT_EQ(code, 7);
}

TEST(ParseButtonNumber, ReadsDecimalTruncatedTo16Bits) {
    // The fraction is dropped, and 70000 keeps its low 16 bits: 70000 - 65536 = 4464. The text
    // 1e30 is read with its exponent, or it would give 1; being far too large, it ends as -1. Text
    // without a number gives 0 and still counts as success.
    const std::pair<const char*, int16_t> cases[] = {
        {"3", 3}, {"11.9", 11}, {"-1", -1}, {"70000", 4464}, {"abc", 0}, {"1e30", -1},
    };
    for (auto [text, expected] : cases) {
        int16_t button = 99;
        EXPECT_EQ(AppInput.ParseButtonNumber(button, text), 1);
        EXPECT_EQ(button, expected) << text;
    }
}

// A game directory whose text file holds the given [KeyName] lines.
class KeyNameTest : public ::testing::Test {
protected:
    // Puts the lines between two other sections that hold the same keys with the value "wrong", so
    // a lookup that ignores section borders shows up in the result. Each call replaces the whole
    // file.
    void Write(const std::string& lines) {
        std::string text = "[Other]\r\nDIK_A = wrong\r\n[KeyName]\r\n" + lines + "[Next]\r\nDIK_NONE = wrong\r\n";
        // The text file is UTF-16, low byte first, and begins with its byte order mark. Each char
        // gets a zero high byte, so the lines passed in must be ASCII.
        std::vector<uint8_t> bytes = {0xFF, 0xFE};
        for (char c : text) {
            bytes.push_back(static_cast<uint8_t>(c));
            bytes.push_back(0);
        }
        testsupport::WriteBytes(dir_.path() / "data" / "config" / "unistring.uini", bytes);
    }
    testsupport::TempDir dir_;
    // Declared after dir_ because it is built from its path and must be destroyed before it.
    testsupport::ScopedCwd cwd_{dir_.path()};
};

TEST_F(KeyNameTest, NoKeyShowsItsTextOrTheDefault) {
    Write("DIK_NONE = nothing\r\nDIK_A = A key\r\n");
    char16_t name[32];
    // Code -1 means that no key is assigned.
    int len = AppInput.GetKeyName(-1, name, 32);
    // The value runs to the end of its line.
    EXPECT_EQ(Text(name), u"nothing\r\n");
    // Seven letters plus the carriage return and line feed; the terminator is not counted.
    EXPECT_EQ(len, 9);
    // The same lookup after the file has changed must see the new contents, so names from the
    // first file must not linger.
    Write("DIK_A = A key\r\n");
    len = AppInput.GetKeyName(-1, name, 32);
    EXPECT_EQ(Text(name), u"---");
    EXPECT_EQ(len, 3);
}

TEST_F(KeyNameTest, SupportedCodeShowsItsName) {
    Write("DIK_A = A key\r\n");
    char16_t name[32];
    EXPECT_EQ(AppInput.GetKeyName(0x1E, name, 32), 7);
    EXPECT_EQ(Text(name), u"A key\r\n");
    EXPECT_EQ(AppInput.GetKeyName(0x1F, name, 32), 3);  // DIK_S is missing
    EXPECT_EQ(Text(name), u"---");
}

TEST_F(KeyNameTest, UnsupportedCodeGivesAnEmptyNameOfLengthZero) {
    Write("DIK_A = A key\r\n");
    char16_t name[8];
    // Filled with a visible character so that the loop below can tell a fully zeroed buffer from
    // one that merely starts with a terminator.
    std::fill(std::begin(name), std::end(name), u'x');
    // Two codes missing from the table, one above it and one negative. Code -1 is left out because
    // it has a name of its own.
    for (int16_t code : {int16_t{0x01}, int16_t{0x46}, int16_t{600}, int16_t{-2}}) {
        EXPECT_EQ(AppInput.GetKeyName(code, name, 8), 0) << code;
        for (char16_t c : name) EXPECT_EQ(c, u'\0');
    }
}

TEST_F(KeyNameTest, LongNameIsCutToTheCapacity) {
    Write("DIK_A = A very long key name\r\n");
    char16_t name[5];  // exactly the capacity: the sanitizers catch a write past it
    // The capacity includes the terminator, so 5 leaves room for four characters, and the returned
    // length is that of the cut text.
    EXPECT_EQ(AppInput.GetKeyName(0x1E, name, 5), 4);
    EXPECT_EQ(Text(name), u"A ve");
    // With capacity 0 not even a terminator fits, and the length is 0.
    EXPECT_EQ(AppInput.GetKeyName(0x1E, name, 0), 0);
}

TEST_F(KeyNameTest, JoystickButtonsShowNumberedFromOne) {
    Write("DIK_NONE = none\r\nDIK_JOYBUTTON = Pad\r\n");
    char16_t name[32];
    // Buttons are counted from 0 inside the program and from 1 on screen, so button 11 must end in
    // 12.
    AppInput.GetJoyButtonName(11, name, 32);
    std::u16string text = Text(name);
    ASSERT_GE(text.size(), 3u);
    // Just the two ends of the text are checked, which leaves open whether the line end of the
    // value stands between them.
    EXPECT_EQ(text.substr(text.size() - 3), u" 12");
    EXPECT_EQ(text.substr(0, 3), u"Pad");
    AppInput.GetJoyButtonName(-1, name, 32);
    EXPECT_EQ(Text(name), u"none\r\n");
    // The number is cut like the name.
    EXPECT_EQ(AppInput.GetJoyButtonName(0, name, 4), 3);
    Write("");
    // Without an entry the default text takes the place of the name, and the number is still
    // added.
    AppInput.GetJoyButtonName(0, name, 32);
    EXPECT_EQ(Text(name), u"--- 1");
}

TEST(KeyNames, TheDemoGameNamesEveryKey) {
    testsupport::ScopedCwd cwd(testsupport::GameDir());
    char16_t name[64];
    for (const SupportedKey& key : kSupportedKeys) {
        AppInput.GetKeyName(key.code, name, 64);
        // The default text appears when an entry is missing, so any other text proves that the
        // file has one for this key.
        EXPECT_NE(Text(name), u"---") << key.name;
    }
    AppInput.GetKeyName(0x1E, name, 64);
    EXPECT_EQ(Text(name).substr(0, 1), u"A");
}

TEST(Devices, WithoutControllerAcquisitionSkipsIt) {
    ASSERT_EQ(AppInput.InitInput(nullptr, nullptr), 0);
    ASSERT_NE(pDI, nullptr);
    ASSERT_NE(pKeyboard, nullptr);
    ASSERT_NE(pMouse, nullptr);
    EXPECT_EQ(pJoystick, nullptr);
    uint8_t keys[256];
    // Creating the devices is not enough: until Acquire is called with 1, reading their state
    // fails.
    EXPECT_EQ(pKeyboard->GetDeviceState(256, keys), platform::kErrNotAcquired);
    // Acquire must succeed although pJoystick is null.
    EXPECT_EQ(AppInput.Acquire(nullptr, 1), 0);
    EXPECT_EQ(pKeyboard->GetDeviceState(256, keys), platform::kOk);
    uint8_t mouse[20];
    EXPECT_EQ(pMouse->GetDeviceState(20, mouse), platform::kOk);
    // The mouse state is 20 bytes long, and a buffer size of 16 is refused even though the device
    // is acquired.
    EXPECT_EQ(pMouse->GetDeviceState(16, mouse), kErrInvalidParam);
    // A second argument of 0 gives the devices back, and the keyboard is unreadable again as
    // before the first Acquire.
    EXPECT_EQ(AppInput.Acquire(nullptr, 0), 0);
    EXPECT_EQ(pKeyboard->GetDeviceState(256, keys), platform::kErrNotAcquired);
    AppInput.ReleaseInput();
    EXPECT_EQ(pDI, nullptr);
    EXPECT_EQ(pKeyboard, nullptr);
}

TEST(Devices, ScriptedKeysReachTheKeyboardState) {
    std::string error;
    // Both events are due at time 0, so they apply without any advance of the clock.
    ASSERT_TRUE(platform::LoadScript("0 key down A\n0 key down Right Ctrl\n", error)) << error;
    AppInput.InitInput(nullptr, nullptr);
    AppInput.Acquire(nullptr, 1);
    uint8_t keys[256];
    ASSERT_EQ(pKeyboard->GetDeviceState(256, keys), platform::kOk);
    EXPECT_EQ(keys[0x1E], 0x80);
    EXPECT_EQ(keys[0x9D], 0x80);
    // Left Ctrl is 0x1D and Right Ctrl is 0x9D, the same code with the top bit set. This check
    // catches a mapping that drops that bit.
    EXPECT_EQ(keys[0x1D], 0);
    AppInput.ReleaseInput();
}

}  // namespace

namespace {

// A window procedure in the game's manner: activation acquires, a close quits.
struct Run {
    std::vector<std::pair<uint32_t, uintptr_t>> messages;
    std::vector<uint32_t> keyDownTimes;
    int32_t mouseX = 0;
    bool aDownWhenSpacePressed = false;
};
// Global because the window procedure is a plain function and can carry no state of its own.
Run gRun;

intptr_t GameLikeProcedure(uint32_t code, uintptr_t wParam, intptr_t lParam) {
    // Cursor messages are left out of the record, so they cannot disturb the checks on its first
    // and last entry.
    if (code != platform::kMsgSetCursor) gRun.messages.emplace_back(code, wParam);
    switch (code) {
        case platform::kMsgActivate:
            // The low word is the activation state and the high word is non-zero for a minimized
            // window. So 0x00000001 acquires the devices, while 0x00010001 and 0 release them.
            AppInput.Acquire(nullptr, (wParam >> 16) == 0 && (wParam & 0xFFFF) != 0);
            return 0;
        case platform::kMsgClose:
            platform::PostQuitMessage(0);
            return 0;
        case platform::kMsgKeyDown: {
            gRun.keyDownTimes.push_back(platform::TimeMs());
            uint8_t keys[256];
            // Reads the device from inside the message handler, which shows whether the polled
            // state of A is already up to date when the Space message arrives.
            if (wParam == ' ' && pKeyboard->GetDeviceState(256, keys) == platform::kOk) {
                gRun.aDownWhenSpacePressed = keys[0x1E] == 0x80;
            }
            return 0;
        }
        default:
            return platform::DefWindowProc(code, wParam, lParam);
    }
}

TEST(ScriptedRun, KeysMouseAndCloseDriveTheMessageLoop) {
    testsupport::TempDir dir;
    testsupport::WriteText(dir.path() / "run.script",
                           "# press A, move the mouse, press Space with A held, close\n"
                           "100 key down A\n"
                           "112 mouse move 7 2\n"
                           "200 key down Space\n"
                           "212 key up Space\n"
                           "224 key up A\n"
                           "300 close\n");
    // Set before InitEvents, which takes up the script named here and switches to the virtual
    // clock, as the next checks confirm.
    testsupport::ScopedEnv script("DUNFORGE2_SCRIPT", (dir.path() / "run.script").string());
    ASSERT_TRUE(platform::InitEvents());
    ASSERT_TRUE(platform::ScriptRunning());
    ASSERT_TRUE(platform::IsVirtualClock());
    platform::SetWindowProcedure(&GameLikeProcedure);
    AppInput.InitInput(nullptr, nullptr);
    // Showing the window leads to the activation message, whose handler acquires the devices. The
    // procedure must therefore be set and the devices created before this call.
    platform::NotifyWindowShown();
    // The loop: messages first, then a frame that reads the mouse and is presented.
    bool quit = false;
    // The frame limit ends the test with a failure instead of a hang if the quit message does not
    // come.
    for (int frame = 0; frame < 100 && !quit; ++frame) {
        platform::Message m;
        while (platform::PeekMessage(m, true)) {
            if (m.code == platform::kMsgQuit) {
                // The break leaves just the message loop. The rest of this frame still runs,
                // including the clock step, before the outer loop sees the flag.
                quit = true;
                break;
            }
            platform::TranslateMessage(m);
            platform::DispatchMessage(m);
        }
        uint8_t mouse[20];
        if (pMouse->GetDeviceState(20, mouse) == platform::kOk) {
            int32_t dx;
            // The first four bytes of the mouse state hold the horizontal movement since the last
            // read, so the frames are added up.
            std::memcpy(&dx, mouse, 4);
            gRun.mouseX += dx;
        }
        // A frame lasts 12 ms here, so the event at 100 is seen at 9 * 12 = 108, the one at 200 at
        // 17 * 12 = 204, and the quit frame at 300 leaves the clock at 312.
        platform::AdvanceVirtualClock(platform::ScriptFrameMs());
    }
    EXPECT_TRUE(quit);
    EXPECT_EQ(platform::TimeMs(), 312u);  // the frame at 300 saw the close
    ASSERT_EQ(gRun.keyDownTimes.size(), 2u);
    EXPECT_EQ(gRun.keyDownTimes[0], 108u);  // the first frame at or after 100
    EXPECT_EQ(gRun.keyDownTimes[1], 204u);
    EXPECT_TRUE(gRun.aDownWhenSpacePressed);
    EXPECT_EQ(gRun.mouseX, 7);
    // Activation, two key presses, two releases and the close make six; TranslateMessage may add
    // character messages.
    ASSERT_GE(gRun.messages.size(), 6u);
    EXPECT_EQ(gRun.messages.front().first, platform::kMsgActivate);
    // The quit message ends the loop without being dispatched, so the close is the last one
    // recorded.
    EXPECT_EQ(gRun.messages.back().first, platform::kMsgClose);
    AppInput.ReleaseInput();
    platform::SetWindowProcedure(nullptr);
}

}  // namespace
