// The key-binding screen inside the menu: a slot clicked waits for its key, which the menu then
// leaves to the page; cancel drops what was changed, OK keeps it for the next start.
#include "menu_harness.h"

#include "engine/input/input.h"
#include "frontend/gamedata/frontend_globals.h"
#include "platform/input/device_events.h"
#include "platform/input/devices.h"
#include "platform/os/ini.h"

namespace {

using menutest::MenuFixture;

constexpr int kDikQ = 0x10;
constexpr int kEscape = 27;

struct ControlsScreen : MenuFixture {
    void SetUp() override {
        MenuFixture::SetUp();
        platform::ResetInputDevices();
        AppInput.InitInput(nullptr, nullptr);
        platform::AcquireDevice(platform::InputDevice::Keyboard);
        platform::AcquireDevice(platform::InputDevice::Mouse);
        M().Screen = M().PreviousScreen = kScreenOptions;
        M().OnCommand(28);
        Settle();
    }
    void TearDown() override {
        AppInput.ReleaseInput();
        MenuFixture::TearDown();
    }
    // Presses the first keyboard slot (the main Up key) with the pointer.
    void ClickFirstSlot() {
        const MenuPoint slot{210, -5};  // its top-left corner in the demo layout
        M().PointerX = slot.x + 100;
        M().PointerY = slot.y + 120;
        M().OnMouseDown(false);
        M().OnMouseUp();
    }
    ControlsPage& Page() { return *M().MenuControlsPage; }
};

TEST_F(ControlsScreen, AClickedSlotTakesTheNextKeyAndTheMenuLeavesItsKeysAlone) {
    ASSERT_TRUE(M().MenuControlsPage);
    ASSERT_EQ(Page().SlotCount(), 21);
    const int16_t before = Page().Code(0);
    ClickFirstSlot();
    ASSERT_TRUE(Page().Capturing);
    // Escape while a slot waits neither leaves the screen nor ends the wait.
    M().OnKeyDown(kEscape, false);
    M().OnKeyUp(kEscape);
    EXPECT_EQ(M().Screen, kScreenControls);
    platform::OnKeyboardKey(kDikQ, true);
    Frame();
    platform::OnKeyboardKey(kDikQ, false);
    EXPECT_FALSE(Page().Capturing);
    EXPECT_EQ(Page().Code(0), kDikQ);
    EXPECT_NE(before, kDikQ);
}

TEST_F(ControlsScreen, CancelDropsTheChangeAndOkKeepsIt) {
    const std::string controls = DataFolder + "Controls.ini";
    const int16_t before = Page().Code(0);
    ClickFirstSlot();
    platform::OnKeyboardKey(kDikQ, true);
    Frame();
    platform::OnKeyboardKey(kDikQ, false);
    M().OnCommand(35);
    EXPECT_EQ(M().Screen, kScreenOptions);
    EXPECT_EQ(Page().Code(0), before);
    EXPECT_EQ(platform::GetProfileInt("CONTROLS", "Up", -1, controls), before);

    M().OnCommand(28);
    Settle();
    ClickFirstSlot();
    platform::OnKeyboardKey(kDikQ, true);
    Frame();
    platform::OnKeyboardKey(kDikQ, false);
    // The controller's buttons are read back with what was saved.
    ASSERT_TRUE(platform::WriteProfileString("CONTROLS", "JoyESC", "7", controls));
    M().OnCommand(36);
    EXPECT_EQ(M().Screen, kScreenOptions);
    EXPECT_EQ(platform::GetProfileInt("CONTROLS", "Up", -1, controls), kDikQ);
    EXPECT_EQ(JoyESC, platform::GetProfileInt("CONTROLS", "JoyESC", -1, controls));
    Build();
    EXPECT_EQ(M().MenuControlsPage->Code(0), kDikQ);
}

TEST_F(ControlsScreen, KeysAreCapturedOnlyWhileThePageIsDrawn) {
    ClickFirstSlot();
    ASSERT_TRUE(Page().Capturing);
    // Another screen, at rest: the page is not drawn and takes nothing.
    M().Screen = M().PreviousScreen = kScreenMain;
    M().PanelCentre = {400.0, 300.0};
    platform::OnKeyboardKey(kDikQ, true);
    Frames(3);
    EXPECT_TRUE(Page().Capturing);
    M().Screen = M().PreviousScreen = kScreenControls;
    Frame();
    EXPECT_FALSE(Page().Capturing);
    platform::OnKeyboardKey(kDikQ, false);
}

}  // namespace
