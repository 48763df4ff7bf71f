// Controls.ini into the bindings of play: defaults, reads, unbound slots and stick thresholds.
#include "frontend/gamedata/key_bindings.h"

#include "frontend/gamedata/control_slots.h"
#include "frontend/gamedata/frontend_globals.h"
#include "frontend/gamedata/game_data.h"
#include "game_dir_fixture.h"

#include <gtest/gtest.h>

namespace {

using Bindings = std::array<uint16_t, kKeyBindingCount>;
// Left, Right, Up, Down, DigLeft, DigRight, UseItem, then the alternates in the same order.
const Bindings kDefaultBindings{203, 205, 200, 208, 44, 45, 57, 75, 77, 72, 80, 44, 45, 57};

// ReadControlsFrom puts its results into globals that outlive each test, so values carry over from
// one test to the next. `dir` must stay declared before `file`, because members are initialised in
// that order and `file` is built from the path of `dir`.
struct ControlsTest : ::testing::Test {
    testsupport::TempDir dir;
    std::string file = dir.str() + "/Controls.ini";
    void Write(const std::string& text) { testsupport::WriteText(dir.path() / "Controls.ini", text); }
    void ExpectDefaultController() {
        EXPECT_EQ(JoyPlusX, 500);
        EXPECT_EQ(JoyMinusX, 500);
        EXPECT_EQ(JoyPlusY, 500);
        EXPECT_EQ(JoyMinusY, 500);
        EXPECT_EQ(JoyDigLeft, 0);
        EXPECT_EQ(JoyDigRight, 1);
        EXPECT_EQ(JoyUseItem, 2);
        EXPECT_EQ(JoyESC, 4);
    }
};

TEST_F(ControlsTest, AMissingFileGivesTheDefaultBindingsAndACentredStickStaysStill) {
    ReadControlsFrom(dir.str() + "/none.ini");
    EXPECT_EQ(KeyBindings, kDefaultBindings);
    ExpectDefaultController();
}

TEST_F(ControlsTest, TheShippedFileHoldsEveryDefault) {
    Write(DefaultControlsIniText());
    // Cleared so that the defaults found below must come from this read and not from an earlier
    // test.
    KeyBindings.fill(0);
    ReadControlsFrom(file);
    EXPECT_EQ(KeyBindings, kDefaultBindings);
    ExpectDefaultController();
    // An absent key also reads as its default, so the checks above pass even when the text lacks a
    // key. Searching for each slot's name closes that gap.
    for (const ControlSlot& slot : kControlSlots) EXPECT_NE(DefaultControlsIniText().find(slot.Key), std::string::npos);
}

TEST_F(ControlsTest, ReadsEveryBindingWhateverTheCaseOfItsNames) {
    Write("[controls]\r\nleft=30\r\nRIGHT=32\r\nUp=17\r\nDown=31\r\nDigLeft=16\r\nDigRight=18\r\nUseItem=28\r\n"
          "AltLeft=1\r\nAltRight=2\r\nAltUp=3\r\nAltDown=4\r\nAltDigLeft=5\r\nAltDigRight=6\r\nAltUseItem=-1\r\n"
          "JoyPlusX=300\r\nJoyMinusX=310\r\nJoyPlusY=320\r\nJoyMinusY=330\r\n"
          "JoyDigLeft=5\r\nJoyDigRight=6\r\nJoyUseItem=7\r\nJoyESC=-1\r\n");
    ReadControlsFrom(file);
    // An unbound key is written as -1 and lands in an unsigned 16-bit slot as 65535, while the
    // button JoyESC keeps -1 as it is.
    EXPECT_EQ(KeyBindings, (Bindings{30, 32, 17, 31, 16, 18, 28, 1, 2, 3, 4, 5, 6, 65535}));
    EXPECT_EQ(JoyPlusX, 300);
    EXPECT_EQ(JoyMinusX, 310);
    EXPECT_EQ(JoyPlusY, 320);
    EXPECT_EQ(JoyMinusY, 330);
    EXPECT_EQ(JoyDigLeft, 5);
    EXPECT_EQ(JoyDigRight, 6);
    EXPECT_EQ(JoyUseItem, 7);
    EXPECT_EQ(JoyESC, -1);
}

TEST_F(ControlsTest, ThresholdsAndButtonsThatCannotWorkAreReplaced) {
    // Each text is read twice, as a threshold and as a button. A threshold below 1 falls back to
    // 500 and one above 1000 is cut to 1000, so 5000 gives 1000. A button from 0 to 127 is kept
    // and 128 becomes -1.
    struct { const char* value; int threshold; int button; } cases[] = {
        {"-1", 500, -1}, {"0", 500, 0}, {"1", 1, 1}, {"127", 127, 127}, {"128", 128, -1},
        {"5000", 1000, -1}, {"x", 500, 0},
    };
    for (auto& c : cases) {
        Write(std::string("[CONTROLS]\r\nJoyPlusX=") + c.value + "\r\nJoyDigLeft=" + c.value + "\r\n");
        ReadControlsFrom(file);
        EXPECT_EQ(JoyPlusX, c.threshold) << c.value;
        EXPECT_EQ(JoyMinusX, 500) << c.value;
        EXPECT_EQ(JoyDigLeft, c.button) << c.value;
    }
}

TEST(Controls, PlayReadsTheCopyInTheDataFolder) {
    testsupport::TempDir game, home;
    testsupport::ScopedCwd cwd(game.path());
    testsupport::ScopedEnv xdg("XDG_DATA_HOME", home.str());
    testsupport::WriteText(game.path() / "Data/Config/Controls.ini", "[CONTROLS]\r\nLeft=99\r\n");
    // Built after the working directory and XDG_DATA_HOME are redirected and before ReadControls,
    // which is given no path. Left=99 then fills slot 0, and the missing Right falls back to 205.
    GameData data;
    ReadControls();
    EXPECT_EQ(KeyBindings[0], 99);
    EXPECT_EQ(KeyBindings[1], 205);
}

}  // namespace
