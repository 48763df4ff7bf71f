// Which of the hero's animation copies his drawing shows and moves on in each state.
#include "game/hero/play_fixture.h"

namespace {

using namespace playtest;

// Each test reads a copy's time straight from the hero's anims, so a resting copy can be checked
// beside the running one. At the fixture's 0.25, four steps of 1.0 make one frame.
class HeroDraw : public PlayFixture {
protected:
    double Frame(int anim) { return hero().anims[anim].Frame; }
};

// The delay takes 45 time units; the two steps after it add 0.5 each, which gives 1.0.
TEST_F(HeroDraw, NothingAdvancesDuringTheAppearDelay) {
    Build({"....", ".P..", "===="});
    Steps(45);
    EXPECT_DOUBLE_EQ(Frame(Hero::AppearAnim), 0.0);
    Steps(2);
    EXPECT_DOUBLE_EQ(Frame(Hero::AppearAnim), 1.0);
}

TEST_F(HeroDraw, StandingShowsTheCopyOfHisSide) {
    Build({"....", ".P..", "===="});
    SkipAppear();
    // The counter need not be 0 once he has appeared, so the gain is measured from here.
    const double right = Frame(Hero::StandGroundRight);
    Steps(4);
    EXPECT_DOUBLE_EQ(Frame(Hero::StandGroundRight) - right, 1.0);
    EXPECT_DOUBLE_EQ(Frame(Hero::StandGroundLeft), 0.0);
}

TEST_F(HeroDraw, RunningMovesOnlyWithTheCommands) {
    // The drawing holds the run copy's time still; each command moves it a quarter frame.
    Build({"..........", ".P........", "=========="});
    SkipAppear();
    Hold(kKeyRight, 4);
    EXPECT_DOUBLE_EQ(Frame(Hero::RunRight), 1.0);
    EXPECT_DOUBLE_EQ(Frame(Hero::RunLeft), 0.0);
    Steps(4);
    EXPECT_DOUBLE_EQ(Frame(Hero::RunRight), 1.0);
}

// Column 2 has no floor, so he is still falling when his side is switched by hand; equal frames
// show that turning does not restart the fall.
TEST_F(HeroDraw, BothFallCopiesKeepTheSameFrame) {
    Build({"..........", ".P........", "==........"});
    SkipAppear();
    Hold(kKeyRight, 10);
    ASSERT_EQ(hero().OnGround, 0);
    Steps(3);
    hero().facingLeft = 1;
    Steps(3);
    EXPECT_GT(Frame(Hero::FallLeft), 0.0);
    EXPECT_DOUBLE_EQ(Frame(Hero::FallLeft), Frame(Hero::FallRight));
}

TEST_F(HeroDraw, ClimbingMovesTheClimbCopyWithTheCommands) {
    Build({"........", "..H.....", "..H.....", ".PH.....", "########"});
    SkipAppear();
    Hold(kKeyRight, 20);
    Hold(kKeyUp, 8);
    EXPECT_DOUBLE_EQ(Frame(Hero::ClimbUp), 2.0);
    const double ladder = Frame(Hero::StandLadderRight);
    Steps(4);
    // Still on the ladder and not moving: the ladder pose runs.
    EXPECT_DOUBLE_EQ(Frame(Hero::ClimbUp), 2.0);
    EXPECT_DOUBLE_EQ(Frame(Hero::StandLadderRight) - ladder, 1.0);
}

TEST_F(HeroDraw, TheDigAnimationRunsOnceAndRestsAtZero) {
    Build({"....", "..P.", "=#==", "===="});
    SkipAppear();
    Hold(kKeyDigLeft, 1);
    Steps(7);
    EXPECT_DOUBLE_EQ(Frame(Hero::DigGround), 2.0);
    // Eight frames at 0.25 last about 32 steps, so a looping copy would now be partway through a
    // second run.
    Steps(40);
    EXPECT_DOUBLE_EQ(Frame(Hero::DigGround), 0.0);
    EXPECT_EQ(hero().digLeft, 0);
}

}  // namespace
