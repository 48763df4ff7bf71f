// The menu's input: keys and the controller moving the pointer between buttons, presses and
// releases turning into commands, the mouse pointer's range, and the guards while loading.
#include "menu_harness.h"

#include "engine/input/input.h"
#include "frontend/gamedata/frontend_globals.h"
#include "platform/input/device_events.h"
#include "platform/input/devices.h"

namespace {

using menutest::MenuFixture;

// Virtual-key codes in the form OnKeyDown and OnKeyUp take them.
constexpr int kEnter = 13, kEscape = 27, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

struct Input : MenuFixture {
    // Both fields get the same value, so a case starts with the screen in place and no change from
    // another one under way.
    void On(int screen) { M().Screen = M().PreviousScreen = screen; }
    // Parks the pointer in the top left corner, off the buttons, so a later PointerOn holds only
    // if the input under test moved it there.
    void Away() {
        M().PointerX = 5;
        M().PointerY = 5;
    }
};

TEST_F(Input, UpAndDownWalkTheMainButtons) {
    On(kScreenMain);
    Menu& m = M();
    // A null start means the pointer is on no button: Down then goes to the last button and Up to
    // the first. The walk does not wrap, so Down on MainExit stays there.
    const struct {
        MenuButton* from;
        int key;
        MenuButton* to;
    } cases[] = {
        {m.MainPlay, kDown, m.MainHighscore},   {m.MainHighscore, kDown, m.MainOptions},
        {m.MainOptions, kDown, m.MainHelp},     {m.MainHelp, kDown, m.MainExit},
        {m.MainExit, kDown, m.MainExit},        {m.MainExit, kUp, m.MainHelp},
        {m.MainHelp, kUp, m.MainOptions},       {m.MainOptions, kUp, m.MainHighscore},
        {m.MainHighscore, kUp, m.MainPlay},     {nullptr, kDown, m.MainExit},
        {nullptr, kUp, m.MainPlay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        if (c.from) m.PlacePointerOn(c.from);
        else Away();
        m.OnKeyDown(c.key, false);
        EXPECT_TRUE(PointerOn(c.to));
    }
    // A typed "(" has the Down key's code and moves the same way.
    m.PlacePointerOn(m.MainPlay);
    m.OnKeyDown('(', true);
    EXPECT_TRUE(PointerOn(m.MainHighscore));
}

TEST_F(Input, LeftAndRightChooseBetweenTheScreensTwoButtons) {
    Menu& m = M();
    // The game choice screen answers to Up and Down, the other four to Left and Right. Each row
    // starts with the pointer away, so the result depends on the key and not on the row before.
    const struct {
        int screen, key;
        MenuButton* to;
    } cases[] = {
        {kScreenOptions, kLeft, m.OptionOk},         {kScreenOptions, kRight, m.OptionCancel},
        {kScreenQuit, kLeft, m.ExitYes},             {kScreenQuit, kRight, m.ExitNo},
        {kScreenLevelMap, kLeft, m.PlayStart},       {kScreenLevelMap, kRight, m.PlayCancel},
        {kScreenControls, kLeft, m.AdvancedOptionOk}, {kScreenControls, kRight, m.AdvancedOptionCancel},
        {kScreenGameChoice, kUp, m.EasyGame},        {kScreenGameChoice, kDown, m.NormalGame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + " " + std::to_string(c.key));
        On(c.screen);
        Away();
        m.OnKeyDown(c.key, false);
        EXPECT_TRUE(PointerOn(c.to));
    }
}

TEST_F(Input, EnterPressesTheButtonUnderThePointerAndItsReleaseRunsTheCommand) {
    On(kScreenMain);
    M().PlacePointerOn(M().MainHelp);
    // The key and its typed character both press; the release clicks once.
    M().OnKeyDown(kEnter, false);
    M().OnKeyDown(kEnter, true);
    // The press alone changes nothing; the command waits for the release.
    EXPECT_EQ(M().Screen, kScreenMain);
    M().OnKeyUp(kEnter);
    EXPECT_EQ(M().Screen, kScreenHelp);
    // A command run from the keyboard also puts the pointer on a button of the new screen, so the
    // next Enter has a target.
    EXPECT_TRUE(PointerOn(M().HelpOk));
    // Escape on the help screen goes back through the OK button.
    M().OnKeyDown(kEscape, false);
    M().OnKeyUp(kEscape);
    EXPECT_EQ(M().Screen, kScreenMain);
    EXPECT_TRUE(PointerOn(M().MainPlay));
}

TEST_F(Input, EscapeLeavesEachScreenAsItsBackButton) {
    // Escape goes up one level, not straight to the main screen: players lead to the game choice
    // and controls to the options. On the main screen it has nowhere to go and must not quit.
    const struct {
        int from, to;
    } cases[] = {{kScreenOptions, kScreenMain},   {kScreenHighscores, kScreenMain}, {kScreenQuit, kScreenMain},
                 {kScreenLevelMap, kScreenMain},  {kScreenGameChoice, kScreenMain}, {kScreenPlayers, kScreenGameChoice},
                 {kScreenControls, kScreenOptions}, {kScreenMain, kScreenMain}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        On(c.from);
        M().OnKeyDown(kEscape, false);
        M().OnKeyUp(kEscape);
        EXPECT_EQ(M().Screen, c.to);
    }
}

TEST_F(Input, AMouseClickDoesNotMoveThePointer) {
    On(kScreenMain);
    const MenuPoint c = menuw::Center(M().MainOptions);
    // Off the centre but still on the button, so a jump to the centre of this or another button
    // would show in the checks below.
    M().PointerX = c.x + 3;
    M().PointerY = c.y + 2;
    M().OnMouseDown(false);
    M().OnMouseUp();
    EXPECT_EQ(M().Screen, kScreenOptions);
    EXPECT_EQ(M().PointerX, c.x + 3);
    EXPECT_EQ(M().PointerY, c.y + 2);
}

// A click needs both halves on the button. Here only the release is on it, so no command runs.
TEST_F(Input, APressOutsideAndAReleaseInsideIsNoClick) {
    On(kScreenMain);
    Away();
    M().OnMouseDown(false);
    M().PlacePointerOn(M().MainOptions);
    M().OnMouseUp();
    EXPECT_EQ(M().Screen, kScreenMain);
}

TEST_F(Input, WhileLoadingPressesAndKeysAreIgnoredButAReleaseStillClicks) {
    On(kScreenMain);
    M().PlacePointerOn(M().MainPlay);
    M().OnMouseDown(false);
    // The load begins between press and release. The Down key is dropped from now on, yet the
    // button already held completes its click.
    MenuLoadPending = 1;
    M().OnKeyDown(kDown, false);
    EXPECT_TRUE(PointerOn(M().MainPlay));
    M().OnMouseUp();
    EXPECT_EQ(M().Screen, kScreenGameChoice);
    // The second guard by itself: no load is pending, but input is disabled. The press is dropped,
    // so the release finds no held button and the screen stays.
    MenuLoadPending = 0;
    M().InputEnabled = false;
    M().OnKeyDown(kDown, false);
    M().PlacePointerOn(M().EasyGame);
    M().OnMouseDown(false);
    M().OnMouseUp();
    EXPECT_EQ(M().Screen, kScreenGameChoice);
}

TEST_F(Input, TheMousePointerReachesTheScreensEdgesAndStops) {
    AppInput.InitInput(nullptr, nullptr);
    platform::AcquireDevice(platform::InputDevice::Mouse);
    M().PointerX = 400;
    M().PointerY = 300;
    // The motion is only queued here; Frame applies it. 400 + 2 * 1000 is cut to 800 and 300 + 2 *
    // 1000 to 600, so the range includes the screen's width and height themselves.
    platform::OnMouseMotion(1000, 1000);
    Frame();
    EXPECT_EQ(M().PointerX, 800);
    EXPECT_EQ(M().PointerY, 600);
    // Doubled, this is -6 and -2, counted from the clamped position: 800 - 6 = 794 and 600 - 2 =
    // 598. The excess of the earlier motion is not remembered.
    platform::OnMouseMotion(-3, -1);
    Frame();
    EXPECT_EQ(M().PointerX, 794) << "the pointer moves twice the mouse's motion";
    EXPECT_EQ(M().PointerY, 598);
    platform::OnMouseMotion(-5000, -5000);
    Frame();
    EXPECT_EQ(M().PointerX, 0);
    EXPECT_EQ(M().PointerY, 0);
    AppInput.ReleaseInput();
}

// Adds a scripted joystick to the input fixture. Tests set its axes and buttons, then call Poll,
// which moves the virtual clock and lets the menu read the stick.
struct Controller : Input {
    InputDevice joystick{platform::InputDevice::Joystick};
    void SetUp() override {
        Input::SetUp();
        platform::ResetInputDevices();
        platform::SetScriptedJoystick(true);
        platform::AcquireDevice(platform::InputDevice::Joystick);
        pJoystick = &joystick;
        JoyDigLeft = 0;
        // The tests below press button 1 to select and button 4 to go back, so they depend on
        // these two bindings.
        JoyDigRight = 1;
        JoyESC = 4;
        JoyMinusX = JoyPlusX = JoyMinusY = JoyPlusY = 500;
    }
    void TearDown() override {
        // The global points at a member of this fixture and must be cleared before the fixture is
        // gone.
        pJoystick = nullptr;
        platform::SetScriptedJoystick(false);
        Input::TearDown();
    }
    void Stick(int32_t x, int32_t y) {
        platform::OnJoystickAxis(0, x);
        platform::OnJoystickAxis(1, y);
    }
    // The clock moves before the poll because the stick's repeat is measured in time, not in
    // polls.
    void Poll(uint32_t advanceMs = 12) {
        platform::AdvanceVirtualClock(advanceMs);
        M().PollJoystick();
    }
};

TEST_F(Controller, TheStickActsAtOnceThenAgainOnlyAfterTheRepeatTime) {
    On(kScreenOptions);
    Away();
    Stick(-32768, 0);
    Poll();
    EXPECT_TRUE(PointerOn(M().OptionOk));
    const struct {
        uint32_t advance;
        // The wait must exceed 150 ms since the last move: 100 and 100 + 50 are too short, 151
        // moves. The count then starts again, so 150 fails and one more millisecond moves.
        bool moves;
    } steps[] = {{100, false}, {50, false}, {1, true}, {150, false}, {1, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.advance);
        Away();
        Poll(s.advance);
        EXPECT_EQ(PointerOn(M().OptionOk), s.moves);
    }
    // A centred stick does nothing.
    Stick(0, 0);
    Away();
    Poll(1000);
    EXPECT_EQ(M().PointerX, 5);
}

TEST_F(Controller, SelectHeldPressesOnceAndItsReleaseClicks) {
    On(kScreenMain);
    M().PlacePointerOn(M().MainHighscore);
    platform::OnJoystickButton(1, true);
    Poll();
    Stick(0, 32767);  // ignored while the button is held
    // 1000 ms in all, well past the repeat time, so a held button that repeated or a stick that
    // still moved the pointer would show.
    for (int i = 0; i < 5; ++i) Poll(200);
    EXPECT_TRUE(PointerOn(M().MainHighscore));
    EXPECT_EQ(M().Screen, kScreenMain);
    // Centred before the release, so the stick cannot carry the pointer off the button once it
    // counts again.
    Stick(0, 0);
    platform::OnJoystickButton(1, false);
    Poll();
    EXPECT_EQ(M().Screen, kScreenHighscores);
    // Back on the highscore screen returns to the main screen.
    platform::OnJoystickButton(4, true);
    Poll(200);
    platform::OnJoystickButton(4, false);
    Poll(200);
    EXPECT_EQ(M().Screen, kScreenMain);
}

TEST_F(Controller, ABackButtonThatIsNotBoundOrOutOfRangeNeverActs) {
    // -1 and -7 lie below the button numbers, 128 is the first one past 0 to 127, and 100000 is
    // far outside. Back on the options screen would lead to the main screen, which is what the
    // check rules out.
    for (int binding : {-1, 128, 100000, -7}) {
        SCOPED_TRACE(binding);
        JoyESC = binding;
        JoyDigLeft = JoyDigRight = -1;
        On(kScreenOptions);
        for (int b = 0; b < 128; b += 9) platform::OnJoystickButton(b, true);
        Poll(200);
        for (int b = 0; b < 128; b += 9) platform::OnJoystickButton(b, false);
        Poll(200);
        EXPECT_NE(M().Screen, kScreenMain);
    }
}

}  // namespace
