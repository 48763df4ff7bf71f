// The panels' wobbling appear and shrinking close, step by step.
#include "engine/core/timer.h"
#include "game/interface/panels.h"

#include <gtest/gtest.h>

namespace {

// With UiFrameTime at 1.0 one step is one time unit, so alpha changes by 15 a step and the step
// numbers below can be worked out by hand.
struct PanelSteps : ::testing::Test {
    PanelAnimation panel;
    void SetUp() override { UiFrameTime = 1.0; }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) panel.UpdateAnimation();
    }
};

TEST_F(PanelSteps, OpeningOvershootsAndComesToRestAtExactlyOne) {
    panel.shown = 1;  // kept by the start: only a close or a reset clears it
    panel.selection = 3;
    panel.BeginOpen();
    EXPECT_EQ(panel.scale, 0.0);
    EXPECT_EQ(panel.alpha, 0.0);
    EXPECT_EQ(panel.selection, 0);
    EXPECT_EQ(panel.shown, 1);
    // Cleared by hand, so that the loop can tell when the animation itself sets it.
    panel.shown = 0;
    // Values of the formula computed on their own: (step, scale, alpha).
    const struct {
        // Alpha reaches 16 * 15 = 240, then 17 * 15 = 255, and stays there while the scale swings
        // past 1 and comes back.
        int step;
        double scale, alpha;
    } path[] = {{1, 0.0202602142, 15}, {16, 0.6982729230, 240}, {17, 0.7507813936, 255},
                {30, 1.2110270295, 255}, {34, 1.2395355951, 255}, {49, 1.0186961166, 255}};
    int done = 0;
    for (const auto& p : path) {
        // Steps are counted from the start, so only the difference is run: from 1 to 16 that is 15
        // more.
        Steps(p.step - done);
        done = p.step;
        EXPECT_NEAR(panel.scale, p.scale, 1e-9) << "step " << p.step;
        EXPECT_DOUBLE_EQ(panel.alpha, p.alpha) << "step " << p.step;
        EXPECT_EQ(panel.shown, 0) << "step " << p.step;
    }
    // The wobble is cut off here: the scale goes from about 1.019 straight to 1.0, and with the
    // amplitude at 0 later steps leave it there.
    Steps(1);  // step 50
    EXPECT_EQ(panel.shown, 1);
    EXPECT_EQ(panel.scale, 1.0);
    EXPECT_EQ(panel.amplitude, 0.0);
    Steps(20);
    EXPECT_EQ(panel.scale, 1.0);
}

TEST_F(PanelSteps, ClosingFromRestShrinksWhileItFades) {
    panel.BeginOpen();
    Steps(50);
    ASSERT_EQ(panel.shown, 1);
    panel.BeginClose();
    EXPECT_EQ(panel.closing, 1);
    EXPECT_EQ(panel.shown, 0);
    EXPECT_EQ(panel.scale, 1.0);  // scale and alpha are kept until the first step
    EXPECT_EQ(panel.alpha, 255.0);
    Steps(1);
    EXPECT_NEAR(panel.scale, 0.9152989528, 1e-9);
    EXPECT_DOUBLE_EQ(panel.alpha, 240.0);
    // 17 closing steps in all, and 17 * 15 = 255, so alpha has just reached 0. Further steps must
    // not take it below.
    Steps(16);
    EXPECT_NEAR(panel.scale, 0.2081925418, 1e-9);
    EXPECT_EQ(panel.alpha, 0.0);
    Steps(5);
    EXPECT_EQ(panel.alpha, 0.0);
    EXPECT_GE(panel.scale, 0.0);
}

TEST_F(PanelSteps, AnInterruptedOpeningClosesFromWhereItStands) {
    panel.BeginOpen();
    Steps(5);
    // Five steps give 75; the first closing step makes it 60, and four more reach 0, well within
    // the ten run below.
    const double alpha = panel.alpha;
    panel.BeginClose();
    Steps(1);
    EXPECT_DOUBLE_EQ(panel.alpha, alpha - 15.0);
    EXPECT_EQ(panel.shown, 0);
    Steps(10);
    EXPECT_EQ(panel.alpha, 0.0);
}

TEST_F(PanelSteps, WithoutTimeNothingMoves) {
    UiFrameTime = 0.0;
    panel.BeginOpen();
    Steps(10);
    EXPECT_EQ(panel.alpha, 0.0);
    // Amplitude 1 and phase 5 are the values BeginOpen sets; steps of zero length leave them as
    // they are.
    EXPECT_EQ(panel.amplitude, 1.0);
    EXPECT_EQ(panel.phase, 5.0);
    EXPECT_EQ(panel.shown, 0);
}

TEST_F(PanelSteps, ResetPutsEveryFieldToZero) {
    panel.BeginOpen();
    Steps(60);
    // Set after the opening, because BeginOpen would have zeroed it.
    panel.selection = 2;
    panel.ResetAnimation();
    EXPECT_EQ(panel.scale, 0.0);
    EXPECT_EQ(panel.alpha, 0.0);
    EXPECT_EQ(panel.speed, 0.0);
    EXPECT_EQ(panel.amplitude, 0.0);
    EXPECT_EQ(panel.phase, 0.0);
    EXPECT_EQ(panel.closing, 0);
    EXPECT_EQ(panel.shown, 0);
    EXPECT_EQ(panel.selection, 0);
}

}  // namespace
