// The controls page: loading the bindings, capturing keys and buttons into a waiting slot with
// the duplicates given up, the mouse arming a slot, saving and the defaults.
#include "frontend/controls/controls_page.h"

#include "engine/input/input.h"
#include "frontend/gamedata/control_slots.h"
#include "frontend/gamedata/frontend_globals.h"
#include "platform/os/ini.h"
#include "platform/window/script.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Slot numbers follow the order of the section names in Layout(): "CBMap" is the eighth name, so
// kMap is 7.
constexpr int kUp = 0, kLeft = 2, kDigLeft = 4, kMap = 7, kAltDigLeft = 12;
constexpr int kJoyDigRight = 17, kJoyUseItem = 18, kJoyMap = 19, kJoyEsc = 20;
// Key codes 44 and 45. That Z is the lower one decides the case LowerCodeOfTwoKeysWins.
constexpr int16_t kZ = 0x2C, kX = 0x2D;

// Slot i sits at (10, 40 i): its hit box is 30 < x < 245 and 40 i + 105 < y < 40 i + 135.
std::string Layout() {
    // The position in this array is the slot number and sets Ypos. Slot 7 gets Ypos=280, so its
    // hit box runs from y 385 to 415, and moving a name would shift its slot away from the
    // constants above.
    const char* sections[kControlsPageSlots] = {
        "CBMoveUp",     "CBMoveDown",    "CBMoveLeft",    "CBMoveRight",   "CBDigLeft",     "CBDigRight",
        "CBUseItem",    "CBMap",         "CBAltMoveUp",   "CBAltMoveDown", "CBAltMoveLeft", "CBAltMoveRight",
        "CBAltDigLeft", "CBAltDigRight", "CBAltUseItem",  "CBAltMap",      "JoyDigLeft",    "JoyDigRight",
        "JoyUseItem",   "JoyMap",        "JoyESC"};
    std::string text;
    for (int i = 0; i < kControlsPageSlots; ++i)
        text += std::string("[") + sections[i] + "]\r\nXpos=10\r\nYpos=" + std::to_string(40 * i) + "\r\n";
    return text;
}

class ControlsPageTest : public ::testing::Test {
protected:
    // Both files must exist before Init, which reads them. The layout is found relative to the
    // working directory, the bindings through DataFolder, whose trailing slash is needed because
    // file names are appended to it directly.
    void SetUp() override {
        testsupport::WriteText(dir.path() / "Data" / "Config" / "MenuButtons.ini", Layout());
        DataFolder = (dir.path() / "save").string() + "/";
        testsupport::WriteText(dir.path() / "save" / "Controls.ini", DefaultControlsIniText());
    }
    void TearDown() override {
        page.ReleaseResources();
        AppInput.ReleaseInput();
    }
    void Start() { page.Init(font); }
    // Presses the devices as a script would, at time 0.
    void Hold(const std::string& script) {
        std::string error;
        // An ASSERT inside a helper leaves the helper alone, so after a bad script the calling
        // test still runs on and its own checks may fail as well.
        ASSERT_TRUE(platform::LoadScript(script, error)) << error;
        AppInput.InitInput(nullptr, nullptr);
        AppInput.Acquire(nullptr, 1);
    }
    // A slot is armed by press and release on the same slot. The y value is the middle of the box:
    // slot 2 spans 185 to 215 and is clicked at 200.
    void Click(int slot) {
        page.HitTest(100, 40 * slot + 120, true);
        page.OnMouseUp(100, 40 * slot + 120);
    }
    std::u16string Name(int slot) { return page.Name(slot); }
    // The name the input layer gives for code -1, fetched at run time so that the tests do not fix
    // its wording.
    std::u16string UnboundName() {
        char16_t name[kSlotNameUnits] = {};
        AppInput.GetKeyName(-1, name, kSlotNameUnits);
        return name;
    }
    // Reads the saved file rather than the page, which separates what was written from what is
    // shown. A missing key gives 999, a value that no test here expects.
    int FileCode(const char* key) {
        return platform::GetProfileInt("CONTROLS", key, 999, DataFolder + "Controls.ini");
    }

    // cwd is initialised from dir, so dir must be declared first. Members are destroyed in reverse
    // order, which ends cwd before the directory goes.
    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd{dir.path()};
    BitmapFont font;
    ControlsPage page;
};

TEST_F(ControlsPageTest, LoadsEveryBindingWithItsName) {
    Start();
    ASSERT_EQ(page.SlotCount(), kControlsPageSlots);
    for (int i = 0; i < kControlsPageSlots; ++i) EXPECT_EQ(page.Code(i), kControlSlots[size_t(i)].Default);
    EXPECT_FALSE(Name(kUp).empty());
    EXPECT_FALSE(Name(kJoyMap).empty());
    EXPECT_FALSE(page.Capturing);
}

TEST_F(ControlsPageTest, DamagedOrMissingBindingsShowNoName) {
    // Down reads as 0 and not as the missing value 600, which also shows that "[Controls]" is
    // matched without regard to case. -5000 and 300 fit into 16 bits and are kept as numbers, yet
    // have no name to show.
    testsupport::WriteText(dir.path() / "save" / "Controls.ini",
                           "[Controls]\r\nUp=70000\r\nDown=abc\r\nJoyMap=-5000\r\nJoyESC=300\r\n");
    Start();
    EXPECT_EQ(page.Code(0), 600) << "a number past 16 bits is a missing binding";
    EXPECT_EQ(page.Code(1), 0);
    EXPECT_EQ(page.Code(2), 600) << "missing";
    EXPECT_TRUE(Name(0).empty());
    EXPECT_TRUE(Name(2).empty());
    EXPECT_TRUE(Name(kJoyMap).empty());
    EXPECT_TRUE(Name(kJoyEsc).empty());
}

TEST_F(ControlsPageTest, ClickArmsTheSlotAndAClickOutsideDoesNot) {
    Start();
    // Press and release must hit the same slot. The release at y 240 lies in the box of slot 3,
    // which spans 225 to 255, so neither slot is armed.
    page.HitTest(100, 40 * kLeft + 120, true);
    page.OnMouseUp(100, 40 * kLeft + 160);  // released over the next slot
    EXPECT_FALSE(page.Capturing);
    page.HitTest(20, 40 * kLeft + 120, true);  // left of the box
    page.OnMouseUp(20, 40 * kLeft + 120);
    EXPECT_FALSE(page.Capturing);
    Click(kLeft);
    EXPECT_TRUE(page.Capturing);
    EXPECT_TRUE(page.Waiting(kLeft));
    // While capturing, further clicks are ignored.
    Click(kMap);
    EXPECT_FALSE(page.Waiting(kMap));
}

// The duplicates a new binding takes over, as a table: the slot, what is pressed, and the
// bindings expected afterwards.
struct CaptureCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> changes;  // bindings changed from the defaults
    int slot;
    std::string script;
    // Pairs of slot and code after the capture, where -1 means the slot lost its binding.
    std::vector<std::pair<int, int16_t>> expected;
    // True when the press is refused: the slot then keeps its old code and goes on waiting.
    bool stillWaiting;
};

const std::vector<CaptureCase>& Cases() {
    // Rows without changes start from the default bindings, where DigLeft and AltDigLeft both use
    // Z. In ButtonMovesBetweenControllerSlots, JoyDigRight is first set to 2, the button
    // JoyUseItem already has, so binding button 2 to JoyEsc must clear two slots at once.
    static const std::vector<CaptureCase> cases = {
        // "Up" and "DigLeft" may share a key; every other slot still gives it up.
        {"UpSharesWithDigLeftOnly", {}, kUp, "0 key down Z\n", {{kUp, kZ}, {kDigLeft, kZ}, {kAltDigLeft, -1}}, false},
        {"MapTakesZFromBothDigLefts", {}, kMap, "0 key down Z\n", {{kMap, kZ}, {kDigLeft, -1}, {kAltDigLeft, -1}},
         false},
        {"ButtonMovesBetweenControllerSlots", {{"JoyDigRight", "2"}}, kJoyEsc, "0 joy button 2 down\n",
         {{kJoyEsc, 2}, {kJoyDigRight, -1}, {kJoyUseItem, -1}}, false},
        {"KeyIgnoredByControllerSlot", {}, kJoyMap, "0 key down X\n", {{kJoyMap, 3}, {5, kX}}, true},
        {"ButtonIgnoredByKeyboardSlot", {}, kLeft, "0 joy button 1 down\n", {{kLeft, 203}, {kJoyDigRight, 1}}, true},
        {"EscapeCannotBeBound", {}, kLeft, "0 key down Escape\n", {{kLeft, 203}}, true},
        {"LowerCodeOfTwoKeysWins", {}, kLeft, "0 key down X\n0 key down Z\n", {{kLeft, kZ}, {kDigLeft, -1}}, false},
    };
    return cases;
}

// The parameter is an index into Cases(), so the test and the name generator can both look up the
// same row.
class Capture : public ControlsPageTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(Capture, TakesTheFirstUsablePressAndUnbindsItsDuplicates) {
    const CaptureCase& c = Cases()[GetParam()];
    // Changed bindings have to be in the file before Start(), because Init loads them from there.
    for (auto [key, value] : c.changes) platform::WriteProfileString("CONTROLS", key, value, DataFolder + "Controls.ini");
    Start();
    Click(c.slot);
    ASSERT_TRUE(page.Capturing);
    // The keys go down after the slot is armed, and one CaptureKey call then looks at what is
    // held.
    Hold(c.script);
    page.CaptureKey();
    EXPECT_EQ(page.Capturing, c.stillWaiting);
    EXPECT_EQ(page.Waiting(c.slot), c.stillWaiting);
    for (auto [slot, code] : c.expected) EXPECT_EQ(page.Code(slot), code) << "slot " << slot;
    for (auto [slot, code] : c.expected) {
        // The name check covers keyboard slots; for controller slots just the code is compared.
        if (code == -1 && slot < kFirstControllerSlot) {
            EXPECT_EQ(Name(slot), UnboundName()) << "slot " << slot;
        }
    }
}

// The row's name becomes the test's suffix, so it must be unique and consist of letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, Capture, ::testing::Range(size_t(0), Cases().size()),
                         [](const auto& info) { return std::string(Cases()[info.param].name); });

TEST_F(ControlsPageTest, NothingIsTakenWhileNoSlotWaits) {
    Start();
    Hold("0 key down Z\n");
    page.CaptureKey();
    EXPECT_EQ(page.Code(kUp), 200);
}

TEST_F(ControlsPageTest, SaveWritesSignedCodesAndLoadDropsUnsavedChanges) {
    Start();
    Click(kMap);
    Hold("0 key down Z\n");
    page.CaptureKey();
    // Load reads the file again, so Map returns to 50 and DigLeft gets Z back, although the
    // capture had cleared it.
    page.Load();  // the options' Cancel
    EXPECT_EQ(page.Code(kMap), 50);
    EXPECT_EQ(page.Code(kDigLeft), kZ);
    // Z is still held from the Hold above, so arming the slot again is enough for the second
    // capture to take it.
    Click(kMap);
    page.CaptureKey();
    page.Save();  // the options' OK
    EXPECT_EQ(FileCode("Map"), kZ);
    EXPECT_EQ(FileCode("DigLeft"), -1);
    EXPECT_EQ(FileCode("AltDigLeft"), -1);
    EXPECT_EQ(FileCode("JoyPlusX"), 500) << "the thresholds stay as they were";
    // A second page proves that the binding comes from the file and not from memory. TearDown
    // releases just the fixture's page, so this one is released here.
    ControlsPage again;
    again.Init(font);
    EXPECT_EQ(again.Code(kMap), kZ);
    again.ReleaseResources();
}

TEST_F(ControlsPageTest, ResetWritesExactlyTheShippedBindings) {
    // The file holds two wrong bindings and lacks the rest, so the reset has to overwrite as well
    // as add keys.
    testsupport::WriteText(dir.path() / "save" / "Controls.ini", "[CONTROLS]\r\nUp=1\r\nMap=-1\r\n");
    Start();
    page.ResetDefaults();
    for (const ControlSlot& slot : kControlSlots) EXPECT_EQ(FileCode(slot.Key), slot.Default) << slot.Key;
    // The reset does not apply the capture's rule about duplicates: both slots keep Z.
    EXPECT_EQ(page.Code(kDigLeft), page.Code(kAltDigLeft)) << "the defaults share a key";
}

TEST_F(ControlsPageTest, SaveDoesNothingBeforeALoad) {
    // Without Init the page has no loaded codes. If these calls wrote them anyway, they would
    // replace the good bindings on disk.
    page.Save();
    page.ResetDefaults();
    EXPECT_EQ(FileCode("Up"), 200);
}

TEST_F(ControlsPageTest, SlotsRiseUnderThePointerAndSinkWhenPressed) {
    Start();
    UiFrameTime = 1.0;
    // Cleared first, so the 1 checked below must have been set by Draw.
    PointerHover = 0;
    for (int i = 0; i < 10; ++i) page.Draw(100, 40 * kLeft + 120, 0, 0);
    EXPECT_DOUBLE_EQ(page.Offset(kLeft), -2.0);
    EXPECT_EQ(PointerHover, 1);
    // Ten draws with a frame time of 1.0 reach 100, which is 10 for each draw.
    EXPECT_DOUBLE_EQ(page.PageAlpha(), 100.0);
    page.HitTest(100, 40 * kLeft + 120, true);
    // Three draws are enough to go from the raised -2 to the pressed 2.
    for (int i = 0; i < 3; ++i) page.Draw(100, 40 * kLeft + 120, 0, 0);
    EXPECT_DOUBLE_EQ(page.Offset(kLeft), 2.0);
    page.OnMouseUp(500, 500);
    for (int i = 0; i < 10; ++i) page.Draw(500, 500, 0, 0);
    EXPECT_DOUBLE_EQ(page.Offset(kLeft), 0.0);
    // This makes 53 draws in total. At 10 each the alpha would be 530, so the check also shows
    // that it stops at 255.
    for (int i = 0; i < 30; ++i) page.Draw(500, 500, 0, 0);
    EXPECT_DOUBLE_EQ(page.PageAlpha(), 255.0);
}

}  // namespace
