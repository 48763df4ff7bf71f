// Animation frames (page and cell choice, the advance) and the screen-shake channels.
#include "drawable_test_util.h"

#include "engine/core/timer.h"
#include "platform/os/random.h"

#include <cmath>

using namespace platform::gfx;

namespace {

// Each 64 by 64 cell of a 256 by 256 page in its own colour: page, column and row.
uint32_t CellColour(int page, int x, int y) {
    // Red tells the page, green the column and blue the row. Page 1, column 3, row 3 gives 120,
    // 190, 190. The integer division gives every pixel of a cell the same colour, so a cell's
    // corner is enough to look up the expected value.
    return 0xFF000000u | uint32_t(page * 100 + 20) << 16 | uint32_t((x / 64) * 60 + 10) << 8 | uint32_t((y / 64) * 60 + 10);
}

// Two pages of 16 cells each make frames 0 to 31. Tests set anim.Frame, call Frame, then check the
// drawn pixels or the advanced frame number.
class AnimTest : public DrawableTest {
protected:
    void SetUp() override {
        DrawableTest::SetUp();
        for (int p = 0; p < 2; ++p) strip.pages.push_back(MakePage(256, [p](int x, int y) { return CellColour(p, x, y); }));
        strip.pageWidth = strip.pageHeight = 256;
        // In order: last frame number, cells per row, current frame, cell width and height, and
        // the animation's own speed.
        anim = {31, 4, 0.0, 64, 64, 0.5};
    }
    // The parameter is draw_ because draw is the inherited object that does the drawing. A speed
    // of -1 selects the speed stored in anim.
    void Frame(double timeFactor, int draw_, int loop, int forward, double speed = -1.0) {
        draw.DrawAnimFrame(strip, &anim, 100, 100, timeFactor, draw_, loop, speed, 0, forward, 0, 0xFFFFFFFFu, nullptr,
                           nullptr, nullptr, 0.0f, 0, nullptr);
    }
    FrameStrip strip;
    AnimDesc anim;
};

TEST_F(AnimTest, FrameSelectsPageAndCell) {
    struct Case {
        double frame;
        int page, column, row;
    };
    // The fraction is cut, not rounded: 17.6 is frame 17, the second cell of page 1, and 15.99 is
    // still the last cell of page 0. Frame 6 is column 6 % 4 = 2, row 6 / 4 = 1.
    for (const Case& c : {Case{0.0, 0, 0, 0}, Case{17.6, 1, 1, 0}, Case{6.0, 0, 2, 1}, Case{15.99, 0, 3, 3},
                          Case{31.0, 1, 3, 3}}) {
        draw.Clear(0xFF000000u);
        anim.Frame = c.frame;
        Frame(0.0, 1, 1, 1);
        EXPECT_EQ(anim.Frame, c.frame);
        const uint32_t expect = CellColour(c.page, c.column * 64, c.row * 64);
        EXPECT_EQ(Px(100, 100), expect) << c.frame;
        // The cell covers 100 to 163, so 163 is its last pixel and 164 must still be background.
        EXPECT_EQ(Px(163, 163), expect) << c.frame;
        EXPECT_EQ(Px(164, 100), 0xFF000000u) << c.frame;
        EXPECT_EQ(CountNot(0xFF000000u), 64 * 64) << c.frame;
    }
}

TEST_F(AnimTest, AdvanceForwardBackwardLoopingAndNot) {
    struct Case {
        double start, timeFactor, speed;
        int loop, forward;
        double end;
    };
    const Case cases[] = {
        {30.0, 4.0, 0.5, 1, 1, 0.0},    // exactly N + 1 wraps to 0
        {30.0, 70.0, 1.0, 1, 1, 68.0},  // reduced by N + 1 only once
        {30.0, 6.0, 0.5, 0, 1, 31.0},   // stops at N
        {31.0, 6.0, 0.5, 0, 1, 31.0},
        {1.0, 4.0, 0.5, 1, 0, 31.0},    // below 0 wraps up by N + 1
        {1.0, 4.0, 0.5, 0, 0, 0.0},     // stops at 0
        {5.0, 0.0, 0.5, 1, 1, 5.0},     // time factor 0: no advance
        {5.0, 2.0, -1.0, 1, 1, 6.0},    // speed -1: the animation's own
    };
    for (const Case& c : cases) {
        anim.Frame = c.start;
        Frame(c.timeFactor, 0, c.loop, c.forward, c.speed);
        EXPECT_DOUBLE_EQ(anim.Frame, c.end) << c.start << " " << c.timeFactor << " " << c.loop << c.forward;
    }
    GameFrameTime = 3.0;
    anim.Frame = 2.0;
    // A negative time factor takes GameFrameTime instead: 2 + 3 * 0.5 = 3.5.
    Frame(-1.0, 0, 1, 1);
    EXPECT_DOUBLE_EQ(anim.Frame, 3.5);
    GameFrameTime = 0.0;
}

TEST_F(AnimTest, WithoutTheDrawFlagItOnlyAdvances) {
    anim.Frame = 0.0;
    Frame(1.0, 0, 1, 1);
    EXPECT_EQ(CountNot(0xFF000000u), 0);
    EXPECT_DOUBLE_EQ(anim.Frame, 0.5);
}

TEST_F(AnimTest, DamagedDescriptorsAndEmptyStripsDrawNothing) {
    struct Case {
        int frameWidth, frameHeight, framesInLine;
        bool noPages;
        double frame;
    };
    // A 512 wide cell does not fit a 256 page, and frame 40 lies past the 32 cells of both pages.
    // The target is not cleared between cases, so a stray pixel also fails the cases after it.
    for (const Case& c : {Case{0, 64, 4, false, 1.0}, Case{64, 0, 4, false, 1.0}, Case{64, 64, 0, false, 1.0},
                          Case{64, 64, 4, true, 1.0}, Case{512, 64, 4, false, 1.0}, Case{64, 64, 4, false, 40.0},
                          Case{64, 64, 4, false, -3.0}}) {
        anim = {31, c.framesInLine, c.frame, c.frameWidth, c.frameHeight, 0.5};
        FrameStrip used = c.noPages ? FrameStrip{} : strip;
        draw.DrawAnimFrame(used, &anim, 100, 100, 1.0, 1, 0, -1.0, 0, 1, 0, 0xFFFFFFFFu, nullptr, nullptr, nullptr,
                           0.0f, 0, nullptr);
        EXPECT_EQ(CountNot(0xFF000000u), 0) << c.frameWidth << " " << c.frameHeight << " " << c.framesInLine;
    }
}

TEST_F(DrawableTest, ShakeChannelsChangeEveryTwoUnitsAndDecay) {
    draw.ClearShake();
    draw.SetShake(10.0, 0.5, 0);
    draw.SetShake(0.9, 0.0, 1);
    // A leftover offset, so that the zero expected later proves the channel was really reset.
    ShakeTable[1].dx = 4;
    GameFrameTime = 1.0;
    platform::SRand(42);
    // One unit has passed, short of the two a change needs, so amplitude and offsets stay as they
    // were.
    draw.UpdateShake();
    EXPECT_EQ(ShakeTable[0].dx, 0);
    EXPECT_DOUBLE_EQ(ShakeTable[0].amplitude, 10.0);
    draw.UpdateShake();
    // Seeding again replays the numbers the update drew. Channel 0 must take the first two, dx
    // before dy, for the comparison to hold.
    platform::SRand(42);
    const int r1 = platform::Rand(), r2 = platform::Rand();
    EXPECT_DOUBLE_EQ(ShakeTable[0].amplitude, 9.5);
    // The decay comes first, so the offset uses 9.5: the remainder by 9, its whole part, less
    // 4.75, its half. Remainders 0 to 8 give offsets from -4 to 3.
    EXPECT_EQ(ShakeTable[0].dx, int(std::trunc(double(r1 % 9) - 4.75)));
    EXPECT_EQ(ShakeTable[0].dy, int(std::trunc(double(r2 % 9) - 4.75)));
    EXPECT_EQ(ShakeTable[0].timer, 0.0);
    // Amplitude below 1: offsets 0 at the change.
    EXPECT_EQ(ShakeTable[1].dx, 0);
    EXPECT_EQ(ShakeTable[1].dy, 0);
    // Decay never takes the amplitude below 0.
    draw.SetShake(0.2, 0.5, 2);
    // Two updates of one unit reach the change, where 0.2 - 0.5 would be negative and is held at
    // 0.
    draw.UpdateShake();
    draw.UpdateShake();
    EXPECT_EQ(ShakeTable[2].amplitude, 0.0);
    draw.StartShake(3);
    EXPECT_EQ(ShakeActive, 1);
    EXPECT_EQ(ShakeIndex, 3);
    draw.StopShake();
    EXPECT_EQ(ShakeActive, 0);
    draw.ClearShake();
    EXPECT_EQ(ShakeTable[0].amplitude, 0.0);
    EXPECT_EQ(ShakeTable[0].dx, 0);
    // The frame time is a global, so it is put back to zero for the tests that follow.
    GameFrameTime = 0.0;
}

}  // namespace
