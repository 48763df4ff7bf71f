// The hero's controls: the key bindings with their alternates, Controls.ini, the game controller
// and the mouse.
#include "game/hero/play_fixture.h"

#include "engine/input/input.h"
#include "frontend/gamedata/frontend_globals.h"
#include "frontend/gamedata/key_bindings.h"
#include "game/actors/hero_controls.h"
#include "game/holes/hole.h"
#include "game/world/game_globals.h"
#include "platform/input/device_events.h"
#include "support/test_support.h"

namespace {

using namespace playtest;

// The hero stands in column 5 of a wide floor with brick to dig on both sides.
const std::vector<std::string> kFloor = {"..........", ".....P....", "====#=#===", "=========="};

class HeroControls : public PlayFixture {
protected:
    void Ready() {
        Build(kFloor);
        SkipAppear();
    }
    double Moved(std::initializer_list<int> keys, int steps = 5) {
        const double x0 = hero().posx;
        for (int key : keys) Press(key);
        Steps(steps);
        for (int key : keys) Release(key);
        return hero().posx - x0;
    }
    void AttachController() {
        platform::SetScriptedJoystick(true);
        pJoystick = new InputDevice(platform::InputDevice::Joystick);
        pJoystick->Acquire();
    }
    void AttachMouse() {
        pMouse = new InputDevice(platform::InputDevice::Mouse);
        pMouse->Acquire();
    }
};

TEST_F(HeroControls, DefaultBindingsAndTheirAlternates) {
    Ready();
    struct Case {
        std::initializer_list<int> keys;
        double dx;
    };
    const Case cases[] = {
        {{kKeyLeft}, -10.0},
        {{kKeyRight}, 10.0},
        {{75}, -10.0},  // AltLeft, the keypad's 4
        {{77}, 10.0},   // AltRight, the keypad's 6
        {{kKeyLeft, kKeyRight}, -10.0},  // left is tested first
        {{}, 0.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Moved(c.keys), c.dx) << "first key " << (c.keys.size() ? *c.keys.begin() : 0);
}

TEST_F(HeroControls, ADigKeyWinsOverAMove) {
    Ready();
    EXPECT_DOUBLE_EQ(Moved({kKeyLeft, kKeyDigLeft}, 1), 0.0);
    EXPECT_EQ(hero().digLeft, 1);
    Steps(40);
    EXPECT_EQ(HoleList.size(), 1u);
}

TEST_F(HeroControls, AnotherBindingFromControlsIni) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "Controls.ini";
    // A for left, D for right, and the right dig unbound.
    testsupport::WriteText(file, "[CONTROLS]\r\nLeft=30\r\nRight=32\r\nDigRight=-1\r\nAltDigRight=-1\r\n");
    ReadControlsFrom(file.string());
    Ready();
    EXPECT_DOUBLE_EQ(Moved({30}), -10.0);
    EXPECT_DOUBLE_EQ(Moved({32}), 10.0);
    // The old key and the unbound slot do nothing; the alternate keys stay.
    EXPECT_DOUBLE_EQ(Moved({kKeyLeft}), 0.0);
    Moved({kKeyDigRight}, 1);
    EXPECT_EQ(hero().digRight, 0);
    EXPECT_DOUBLE_EQ(Moved({75}), -10.0);
}

TEST_F(HeroControls, AControllerAxisPastItsThresholdTakesTheStep) {
    AttachController();
    Ready();
    // 16384 reads as 500, exactly the threshold: no command, and the keys are read.
    platform::OnJoystickAxis(0, 16384);
    EXPECT_DOUBLE_EQ(Moved({kKeyLeft}), -10.0);
    platform::OnJoystickAxis(0, 16500);
    EXPECT_DOUBLE_EQ(Moved({}), 10.0);
    // Pushed, the stick keeps the keyboard unread.
    EXPECT_DOUBLE_EQ(Moved({kKeyLeft}), 10.0);
    platform::OnJoystickAxis(0, -32768);
    EXPECT_DOUBLE_EQ(Moved({}), -10.0);
    platform::OnJoystickAxis(0, 0);
    EXPECT_DOUBLE_EQ(Moved({}), 0.0);
}

TEST_F(HeroControls, AControllerButtonDigs) {
    AttachController();
    Ready();
    platform::OnJoystickButton(JoyDigRight, true);
    Steps(1);
    platform::OnJoystickButton(JoyDigRight, false);
    EXPECT_EQ(hero().digRight, 1);
    Steps(40);
    ASSERT_EQ(HoleList.size(), 1u);
    EXPECT_EQ(HoleList[0].column, 6);
}

TEST_F(HeroControls, AnUnboundControllerButtonIsNeverDown) {
    AttachController();
    JoyDigLeft = -1;
    JoyDigRight = 128;
    Ready();
    for (int b = 0; b < 128; ++b) platform::OnJoystickButton(b, true);
    Steps(3);
    EXPECT_EQ(hero().digLeft + hero().digRight, 0);
}

TEST_F(HeroControls, TwoItemUsesAreSixtyUnitsApartOnAnyDevice) {
    AttachController();
    Ready();
    Press(kKeyUseItem);
    Steps(1);
    Release(kKeyUseItem);
    EXPECT_DOUBLE_EQ(hero().itemCooldown, 60.0);
    // The controller's button during the cooldown gives nothing; the cooldown runs once per step.
    platform::OnJoystickButton(JoyUseItem, true);
    Steps(30);
    EXPECT_DOUBLE_EQ(hero().itemCooldown, 30.0);
    Steps(30);
    EXPECT_DOUBLE_EQ(hero().itemCooldown, 60.0);
    platform::OnJoystickButton(JoyUseItem, false);
}

TEST_F(HeroControls, NoItemUseOnALadderOrUnderABar) {
    for (char place : {'H', '-'}) {
        Build({"..........", std::string(".....P") + place + "...", "=========="});
        SkipAppear();
        Hold(kKeyRight, 20);
        Hold(kKeyUseItem, 1);
        EXPECT_DOUBLE_EQ(hero().itemCooldown, 0.0) << place;
    }
}

TEST_F(HeroControls, TheMouseMovesTheCursorAndWalksTheHero) {
    AttachMouse();
    Ready();
    ASSERT_EQ(CameraTargetX, 0);
    CursorX = 0;
    CursorY = 0;
    platform::OnMouseMotion(-30, 1000);
    Steps(1);
    // Held within the screen; movement shows the cursor.
    EXPECT_EQ(CursorX, 0);
    EXPECT_EQ(CursorY, 600);
    EXPECT_EQ(CursorVisible, 1);
    // Toward a cell two columns to the right: the left button walks him there.
    platform::OnMouseMotion(300, -530);
    platform::OnMouseButton(0, true);
    Steps(1);
    EXPECT_EQ(MouseWalkActive, 1);
    const double x0 = hero().posx;
    Steps(9);
    EXPECT_DOUBLE_EQ(hero().posx - x0, 18.0);
    // Released, the walk ends.
    platform::OnMouseButton(0, false);
    Steps(2);
    EXPECT_EQ(MouseWalkActive, 0);
    const double x1 = hero().posx;
    Steps(5);
    EXPECT_DOUBLE_EQ(hero().posx, x1);
    // A direction key hides the cursor.
    Moved({kKeyLeft}, 1);
    EXPECT_EQ(CursorVisible, 0);
}

TEST_F(HeroControls, TheMouseWalkCentresInTheCursorsColumn) {
    AttachMouse();
    Ready();
    Hold(kKeyRight, 7);  // x 234, 14 pixels right of column 5's centre
    ASSERT_DOUBLE_EQ(hero().posx, 234);
    CursorX = 5 * 40 + 20;
    CursorY = 60;
    platform::OnMouseButton(0, true);
    // Walks back until he is within 10 pixels of the centre, then stops.
    Steps(3);
    EXPECT_DOUBLE_EQ(hero().posx, 230);
    platform::OnMouseButton(0, false);
}

TEST_F(HeroControls, RightClickDigsTowardTheCursor) {
    AttachMouse();
    Ready();
    ASSERT_EQ(hero().facingLeft, 0);
    CursorX = 100;  // left of the hero, who faces right
    CursorY = 60;
    platform::OnMouseButton(1, true);
    Steps(1);
    platform::OnMouseButton(1, false);
    EXPECT_EQ(hero().digLeft, 1);
    EXPECT_EQ(hero().facingLeft, 1);
    Steps(40);
    ASSERT_EQ(HoleList.size(), 1u);
    EXPECT_EQ(HoleList[0].column, 4);
}

TEST_F(HeroControls, NoCommandWhileHeHolds) {
    Ready();
    hero().hold = 1;
    hero().caught = 1;  // a trap keeps him holding
    Press(kKeyRight);
    Steps(5);
    Release(kKeyRight);
    EXPECT_DOUBLE_EQ(hero().posx, 220);
    EXPECT_EQ(hero().movingRight, 0);
    EXPECT_DOUBLE_EQ(hero().trapTimer, 115.0);
}

}  // namespace
