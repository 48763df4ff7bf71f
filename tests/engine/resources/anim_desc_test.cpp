// Animation descriptions: the six keys in order, reals read as text, the stop at the first missing
// key with the key named in the box, and frame layouts that cannot be drawn, which still load.
#include "engine/resources/resource_base.h"

#include "platform/os/message_box.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// Each test writes Hero.ini into a temporary working directory, loads a family of keys from its
// HERO section through LoadAnimDesc, and checks the return code, the fields and the recorded
// message boxes. The descriptors start from known old values, so the tests see which fields a load
// replaced and which it left alone. A missing key must end the load with E_FAIL and one box, while
// odd but present values must load in silence. The box record is shared by the whole process, so
// it is cleared before each test and again before each case in a loop.
struct AnimDescLoading : ::testing::Test {
    testsupport::TempDir dir;
    // Must stay after dir: its initialiser needs dir's path, and members are destroyed in reverse
    // order, so this scope ends before the temporary directory's does.
    testsupport::ScopedCwd cwd{dir.path()};
    ResourceBase resources;
    void SetUp() override { platform::ClearRecordedMessageBoxes(); }
    void Ini(const std::string& body) { testsupport::WriteText(dir.path() / "Hero.ini", "[HERO]\r\n" + body); }
    std::vector<std::string> Boxes() {
        std::vector<std::string> out;
        for (const auto& b : platform::RecordedMessageBoxes()) out.push_back(b.text);
        return out;
    }
    // Six different values, none of them -1 or 0, so an untouched field can't be mistaken for one
    // that was read as zero or marked as missing.
    static AnimDesc Old() { return AnimDesc{11, 12, 13.0, 14, 15, 16.0}; }
};

TEST_F(AnimDescLoading, AllSixKeysAreRead) {
    Ini("Run_NumFrames=7\r\nRun_FramesInLine=4\r\nRun_Frame=2.5\r\nRun_FrameWidth=64\r\nRun_FrameHeight=32\r\n"
        "Run_AnimSpeed=0.35\r\n");
    AnimDesc a = Old();
    ASSERT_EQ(resources.LoadAnimDesc(&a, "HERO", "Run", "Hero.ini"), 0);
    EXPECT_EQ(a.NumFrames, 7);
    EXPECT_EQ(a.FramesInLine, 4);
    EXPECT_DOUBLE_EQ(a.Frame, 2.5);
    EXPECT_EQ(a.FrameWidth, 64);
    EXPECT_EQ(a.FrameHeight, 32);
    EXPECT_DOUBLE_EQ(a.AnimSpeed, 0.35);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AnimDescLoading, FirstMissingKeyStopsWithItsNameAndKeepsTheRest) {
    struct Case {
        std::string body;
        std::string key;
        AnimDesc expected;
    };
    // In the first body only Run_FramesInLine is absent: NumFrames becomes 7, FramesInLine becomes
    // -1, and the other four keep 13.0, 14, 15 and 16.0 although their keys are in the file. The
    // second and third bodies show that a stored -1 counts as a missing key, for whole numbers and
    // reals alike, while a stored 0 is an ordinary value.
    const Case cases[] = {
        {"Run_NumFrames=7\r\nRun_Frame=2.5\r\nRun_FrameWidth=64\r\nRun_FrameHeight=32\r\nRun_AnimSpeed=1\r\n",
         "Run_FramesInLine", {7, -1, 13.0, 14, 15, 16.0}},
        {"Run_NumFrames=-1\r\n", "Run_NumFrames", {-1, 12, 13.0, 14, 15, 16.0}},
        {"Run_NumFrames=0\r\nRun_FramesInLine=1\r\nRun_Frame=-1\r\n", "Run_Frame", {0, 1, -1.0, 14, 15, 16.0}},
        {"Run_NumFrames=3\r\nRun_FramesInLine=4\r\nRun_Frame=0\r\nRun_FrameWidth=64\r\nRun_FrameHeight=32\r\n",
         "Run_AnimSpeed", {3, 4, 0.0, 64, 32, -1.0}},
        // A zero layout before a missing key does not stop the reading early.
        {"Run_NumFrames=3\r\nRun_FramesInLine=0\r\nRun_Frame=0\r\nRun_FrameWidth=0\r\n", "Run_FrameHeight",
         {3, 0, 0.0, 0, -1, 16.0}},
    };
    for (const Case& c : cases) {
        platform::ClearRecordedMessageBoxes();
        Ini(c.body);
        AnimDesc a = Old();
        EXPECT_EQ(resources.LoadAnimDesc(&a, "HERO", "Run", "Hero.ini"), E_FAIL) << c.key;
        // Comparing the whole list also proves that there was just one box: the keys after the
        // first missing one add none.
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.key + " can't load from - Hero.ini"});
        EXPECT_EQ(a.NumFrames, c.expected.NumFrames) << c.key;
        EXPECT_EQ(a.FramesInLine, c.expected.FramesInLine) << c.key;
        EXPECT_DOUBLE_EQ(a.Frame, c.expected.Frame) << c.key;
        EXPECT_EQ(a.FrameWidth, c.expected.FrameWidth) << c.key;
        EXPECT_EQ(a.FrameHeight, c.expected.FrameHeight) << c.key;
        EXPECT_DOUBLE_EQ(a.AnimSpeed, c.expected.AnimSpeed) << c.key;
    }
}

TEST_F(AnimDescLoading, LayoutsThatCannotBeDrawnStillLoad) {
    struct Case {
        std::string layout;
        AnimDesc expected;
    };
    // The value -1 is the only mark of a missing key, so other negatives such as -3 and -5 come
    // through unchanged.
    const Case cases[] = {
        {"Run_FramesInLine=0\r\nRun_FrameWidth=64\r\nRun_FrameHeight=32\r\n", {3, 0, 1.0, 64, 32, 0.5}},
        {"Run_FramesInLine=4\r\nRun_FrameWidth=0\r\nRun_FrameHeight=32\r\n", {3, 4, 1.0, 0, 32, 0.5}},
        {"Run_FramesInLine=4\r\nRun_FrameWidth=64\r\nRun_FrameHeight=0\r\n", {3, 4, 1.0, 64, 0, 0.5}},
        {"Run_FramesInLine=0\r\nRun_FrameWidth=0\r\nRun_FrameHeight=0\r\n", {3, 0, 1.0, 0, 0, 0.5}},
        {"Run_FramesInLine=-3\r\nRun_FrameWidth=8\r\nRun_FrameHeight=-5\r\n", {3, -3, 1.0, 8, -5, 0.5}},
    };
    for (const Case& c : cases) {
        platform::ClearRecordedMessageBoxes();
        // The layout keys come last in the file although LoadAnimDesc reads some of them earlier,
        // so keys are found by name and not by their place.
        Ini("Run_NumFrames=3\r\nRun_Frame=1\r\nRun_AnimSpeed=0.5\r\n" + c.layout);
        AnimDesc a = Old();
        EXPECT_EQ(resources.LoadAnimDesc(&a, "HERO", "Run", "Hero.ini"), 0) << c.layout;
        EXPECT_TRUE(Boxes().empty()) << c.layout;
        EXPECT_EQ(a.NumFrames, c.expected.NumFrames) << c.layout;
        EXPECT_EQ(a.FramesInLine, c.expected.FramesInLine) << c.layout;
        EXPECT_DOUBLE_EQ(a.Frame, c.expected.Frame) << c.layout;
        EXPECT_EQ(a.FrameWidth, c.expected.FrameWidth) << c.layout;
        EXPECT_EQ(a.FrameHeight, c.expected.FrameHeight) << c.layout;
        EXPECT_DOUBLE_EQ(a.AnimSpeed, c.expected.AnimSpeed) << c.layout;
    }
}

// A descriptor read family by family, as the game's loaders do: an unused family of zeros between
// two others leaves both loaded.
TEST_F(AnimDescLoading, AFamilyOfZerosDoesNotStopTheNextOne) {
    Ini("Idle_NumFrames=0\r\nIdle_FramesInLine=0\r\nIdle_Frame=0\r\nIdle_FrameWidth=0\r\nIdle_FrameHeight=0\r\n"
        "Idle_AnimSpeed=0\r\n"
        "Run_NumFrames=7\r\nRun_FramesInLine=4\r\nRun_Frame=0\r\nRun_FrameWidth=64\r\nRun_FrameHeight=32\r\n"
        "Run_AnimSpeed=0.35\r\n");
    AnimDesc idle = Old(), run = Old();
    // The && skips the second load if the first fails; Run would then keep its old FrameWidth of
    // 14 instead of 64.
    const bool loaded = resources.LoadAnimDesc(&idle, "HERO", "Idle", "Hero.ini") == 0 &&
                        resources.LoadAnimDesc(&run, "HERO", "Run", "Hero.ini") == 0;
    EXPECT_TRUE(loaded);
    EXPECT_EQ(run.FrameWidth, 64);
    EXPECT_EQ(idle.FrameWidth, 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AnimDescLoading, MissingFileReportsTheFirstKey) {
    AnimDesc a = Old();
    // A file that does not exist looks like one without keys, so the load stops at NumFrames, and
    // the box names the file that was asked for.
    EXPECT_EQ(resources.LoadAnimDesc(&a, "HERO", "Dig", "Nowhere.ini"), E_FAIL);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Dig_NumFrames can't load from - Nowhere.ini"});
}

}  // namespace
