// Device states, acquisition and the key-position table.
#include "platform/input/device_events.h"
#include "platform/input/devices.h"
#include "platform/input/scancodes.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// SDL scancode numbers (USB usage ids), spelled out so the test needs no SDL header.
struct Case {
    int scancode;
    // 0 means that the key has no code.
    uint8_t dik;
};

TEST(KeyPositions, MapToDirectInputCodes) {
    // Extended keys carry 0x80 on top of a base code: Return is 0x1C and keypad Enter 0x9C. Pause
    // and Num Lock differ in the same way, 0xC5 against 0x45, so mixing them up is easy. The last
    // three rows check that zero, negative and far too large scancodes give 0.
    const Case cases[] = {
        {4, 0x1E},    // A
        {41, 0x01},   // Escape
        {40, 0x1C},   // Return
        {88, 0x9C},   // keypad Enter
        {228, 0x9D},  // right Ctrl
        {230, 0xB8},  // right Alt
        {84, 0xB5},   // keypad divide
        {72, 0xC5},   // Pause
        {83, 0x45},   // Num Lock
        {71, 0x46},   // Scroll Lock
        {80, 0xCB},   // Left
        {79, 0xCD},   // Right
        {82, 0xC8},   // Up
        {81, 0xD0},   // Down
        {76, 0xD3},   // Delete
        {104, 0x64},  // F13
        {0, 0},
        {-3, 0},
        {100000, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(DikFromScancode(c.scancode), c.dik) << "scancode " << c.scancode;
}

TEST(Keyboard, ReadNeedsAcquisitionAndShowsDownKeys) {
    // Device state is shared by the whole process, so each test starts from a reset and does not
    // depend on what ran before.
    ResetInputDevices();
    KeyboardState state;
    EXPECT_EQ(ReadKeyboard(state), kErrNotAcquired);
    ASSERT_EQ(AcquireDevice(InputDevice::Keyboard), kOk);
    OnKeyboardKey(0x1E, true);
    ASSERT_EQ(ReadKeyboard(state), kOk);
    EXPECT_EQ(state.keys[0x1E], kDown);
    // A neighbouring key must stay up, which shows that only the reported key changed.
    EXPECT_EQ(state.keys[0x1F], 0);
    OnKeyboardKey(0x1E, false);
    ASSERT_EQ(ReadKeyboard(state), kOk);
    EXPECT_EQ(state.keys[0x1E], 0);
}

TEST(Keyboard, FocusLossUnacquiresAndReleasesKeys) {
    ResetInputDevices();
    AcquireDevice(InputDevice::Keyboard);
    AcquireDevice(InputDevice::Mouse);
    // Held down when focus goes. No release is sent in this test, so the focus loss itself has to
    // clear the key.
    OnKeyboardKey(0xCB, true);
    OnInputFocusLost();
    KeyboardState state;
    MouseState mouse;
    EXPECT_EQ(ReadKeyboard(state), kErrNotAcquired);
    EXPECT_EQ(ReadMouse(mouse), kErrNotAcquired);
    // Reading works only after acquiring again, and that must not bring the old key back.
    AcquireDevice(InputDevice::Keyboard);
    ASSERT_EQ(ReadKeyboard(state), kOk);
    EXPECT_EQ(state.keys[0xCB], 0);
}

TEST(Mouse, DeltasAreConsumedByEachRead) {
    ResetInputDevices();
    OnMouseMotion(50, 50);  // not ours: not acquired
    AcquireDevice(InputDevice::Mouse);
    OnMouseMotion(3, -4);
    OnMouseMotion(2, 1);
    OnMouseWheel(-1);
    OnMouseButton(1, true);
    MouseState m;
    ASSERT_EQ(ReadMouse(m), kOk);
    // Motions add up between reads: 3 + 2 = 5 and -4 + 1 = -3. Had the motion before acquisition
    // been kept, these would be 55 and 47.
    EXPECT_EQ(m.x, 5);
    EXPECT_EQ(m.y, -3);
    // One wheel step counts as 120 units, the Windows convention, with the sign kept.
    EXPECT_EQ(m.z, -120);
    EXPECT_EQ(m.buttons[1], kDown);
    ASSERT_EQ(ReadMouse(m), kOk);
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, 0);
    EXPECT_EQ(m.z, 0);
    EXPECT_EQ(m.buttons[1], kDown);  // buttons are state, not deltas
}

TEST(Joystick, NoControllerReportsNoDevice) {
    ResetInputDevices();
    EXPECT_FALSE(OpenFirstJoystick());  // none under the dummy drivers
    EXPECT_FALSE(HasJoystick());
    JoystickState j;
    EXPECT_EQ(ReadJoystick(j), kErrNoDevice);
    // A missing device is reported as such, not as one that merely needs acquiring.
    EXPECT_EQ(AcquireDevice(InputDevice::Joystick), kErrNoDevice);
}

TEST(Joystick, AxesScaleAndPovStartsCentred) {
    ResetInputDevices();
    // Must come before OpenFirstJoystick, which otherwise finds no controller here.
    SetScriptedJoystick(true);
    ASSERT_TRUE(OpenFirstJoystick());
    AcquireDevice(InputDevice::Joystick);
    JoystickState j;
    ASSERT_EQ(ReadJoystick(j), kOk);
    // Centred needs a value of its own, because 0 is a real direction, straight up.
    for (uint32_t pov : j.pov) EXPECT_EQ(pov, kPovCentred);
    // The raw range is lopsided, yet both ends must reach full scale. Dividing by 32768 throughout
    // would turn 32767 into 999 after truncation.
    const std::pair<int32_t, int32_t> axes[] = {{-32768, -1000}, {32767, 1000}, {0, 0}, {16384, 500}, {-16384, -500}};
    for (auto [raw, scaled] : axes) {
        OnJoystickAxis(0, raw);
        ASSERT_EQ(ReadJoystick(j), kOk);
        EXPECT_EQ(j.x, scaled) << raw;
    }
    OnJoystickAxis(1, -32768);
    OnJoystickButton(3, true);
    // Hat positions are hundredths of a degree clockwise from up, so 9000 is right.
    OnJoystickHat(0, 9000);
    ASSERT_EQ(ReadJoystick(j), kOk);
    EXPECT_EQ(j.y, -1000);
    EXPECT_EQ(j.buttons[3], kDown);
    EXPECT_EQ(j.pov[0], 9000u);
}

}  // namespace
