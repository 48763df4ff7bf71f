// The volume slider: percent in both directions, the grab area and the knob's place.
#include "frontend/widgets/regulator.h"

#include "frontend/widgets/menu_surface.h"
#include "widget_fixture.h"

namespace {

using namespace widgets_test;

// The slider's arithmetic needs no renderer or files, so these tests do without the fixture.
TEST(Regulator, PercentFollowsTheValueOverTheRange) {
    Regulator r;
    r.Init(200, 50, 100, 300, nullptr, -10, -8, 10, 8);
    EXPECT_EQ(r.GetPercent(), 50);
    struct Case {
        int percent;
        int value;  // after SetPercent, starting from 200
    } cases[] = {{33, 166}, {0, 100}, {100, 300}, {101, 200}, {-1, 200}, {1, 102}};
    for (const Case& c : cases) {
        // Starting from 200 each time shows that 101 and -1 are ignored: the value stays put
        // instead of moving to an end. For 33 the result is 100 + 200 * 33 / 100 = 166.
        r.value = 200;
        r.SetPercent(c.percent);
        EXPECT_EQ(r.value, c.value) << c.percent;
    }
    r.value = 166;
    EXPECT_EQ(r.GetPercent(), 33);  // 33.0 exactly, truncated
    r.value = 101;
    EXPECT_EQ(r.GetPercent(), 0);  // 0.5 truncates toward zero
}

TEST(Regulator, ARangeOfNoWidthReadsAsEmptyAndSetsItsOnlyValue) {
    Regulator r;
    r.Init(600, 0, 600, 600, nullptr, 0, 0, 0, 0);  // a layout file without MinX and MaxX
    // The span is 0 here, so the percent cannot come from dividing by it and reads 0.
    EXPECT_EQ(r.GetPercent(), 0);
    r.SetPercent(70);
    EXPECT_EQ(r.value, 600);
    Regulator reversed;
    reversed.Init(250, 0, 300, 100, nullptr, 0, 0, 0, 0);
    // With the ends swapped both differences are negative: (250 - 300) / (100 - 300) is still 25
    // percent.
    EXPECT_EQ(reversed.GetPercent(), 25);
}

TEST(Regulator, OnlyAPointStrictlyInsideTheGrabAreaStartsADrag) {
    struct Case {
        int x, y;
        bool grabs;
    } cases[] = {{200, 50, true},  {191, 50, true},  {190, 50, false}, {209, 50, true},
                 {210, 50, false}, {200, 42, false}, {200, 43, true},  {200, 58, false}};
    for (const Case& c : cases) {
        Regulator r;
        r.Init(200, 50, 100, 300, nullptr, -10, -8, 10, 8);
        // HitTest also starts the drag and stores the pointer's distance from the value, for
        // example 191 - 200 = -9. The grab area is relative to the knob: x 190 to 210 and y 42 to
        // 58, edges excluded.
        EXPECT_EQ(r.HitTest(c.x, c.y), c.grabs) << c.x << "," << c.y;
        EXPECT_EQ(r.dragging, c.grabs);
        EXPECT_EQ(r.grabOffset, c.grabs ? c.x - 200 : 0);
    }
}

TEST_F(WidgetTest, TheKnobIsDrawnAtTheValueAndTheOffset) {
    std::vector<uint32_t> knob(4 * 4, 0xFF00FF00u);
    ASSERT_TRUE(platform::SavePngFile("knob.png", knob, 4, 4));
    MenuSurface surface(0, 0, "knob.png", nullptr, false);
    Regulator r;
    r.Init(150, 40, 100, 300, &surface, -5, -5, 5, 5);
    Floor();
    r.Draw(20, 30);
    // Draw moves the surface it was given: value 150 plus offset 20, and y 40 plus 30. The 4 pixel
    // knob then covers x 170 to 173.
    EXPECT_DOUBLE_EQ(surface.posX, 170.0);
    EXPECT_DOUBLE_EQ(surface.posY, 70.0);
    EXPECT_EQ(Px(170, 70), 0xFF00FF00u);
    EXPECT_EQ(Px(173, 73), 0xFF00FF00u);
    EXPECT_EQ(Px(174, 70), kFloor);
    EXPECT_EQ(Px(169, 70), kFloor);
    Regulator bare;
    bare.Init(150, 40, 100, 300, nullptr, -5, -5, 5, 5);
    bare.Draw(0, 0);  // without a knob nothing is drawn
}

}  // namespace
