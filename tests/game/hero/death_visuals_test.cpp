// The dead hero's flying parts, the tombstone of a crushed hero and a flying message letter.
#include "game/hero/play_fixture.h"

#include "engine/core/timer.h"
#include "engine/drawable/drawable.h"
#include "game/actors/hero_death.h"
#include "game/actors/message_letter.h"
#include "game/actors/rip.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

#include <cmath>

namespace {

using namespace playtest;

class DeathVisuals : public PlayFixture {
protected:
    // One step as the scene runs it: update, then an advancing draw.
    template <typename T>
    void Run(T& object, int steps, double dt = 1.0) {
        for (int i = 0; i < steps; ++i) {
            StepTime = dt;
            object.Update();
            FreezeAnimations = 0;
            object.Draw();
        }
    }
};

TEST_F(DeathVisuals, APartThrownAboveTheLevelDropsFromItsTopEdge) {
    HeroDeath part(100, 10, 4.0, -6.0, 0);
    ASSERT_EQ(part.Init(), 0);
    EXPECT_EQ(part.gravity, HeroConfig.HeroDeath.vy_fall);
    Run(part, 2);
    EXPECT_EQ(part.y, 0.0);
    EXPECT_EQ(part.vy, 1.0);
    // It falls on below the level; the scene ends the death, not the part.
    Run(part, 400);
    EXPECT_GT(part.y, 1200.0);
    EXPECT_EQ(part.finished, 0);
}

TEST_F(DeathVisuals, ThePartsSideSpeedDampsToZeroAndStaysThere) {
    HeroDeath part(100, 500, 4.0, -5.0, 1);
    part.Init();
    part.dampingRate = 0.015;
    Run(part, 266);
    EXPECT_GT(part.vx, 0.0);
    Run(part, 1);
    EXPECT_EQ(part.vx, 0.0);
    Run(part, 50);
    EXPECT_EQ(part.vx, 0.0);
    HeroDeath left(100, 500, -4.0, -5.0, 1);
    left.dampingRate = 0.01;
    Run(left, 420);
    EXPECT_EQ(left.vx, 0.0);
}

TEST_F(DeathVisuals, APausedStepMovesNothing) {
    HeroDeath part(100, 500, 4.0, -5.0, 0);
    part.Init();
    Rip rip(3, 5);
    Run(part, 1, 0.0);
    Run(rip, 1, 0.0);
    EXPECT_EQ(part.posx, 100.0);
    EXPECT_EQ(part.y, 500.0);
    EXPECT_EQ(part.vx, 4.0);
    EXPECT_EQ(rip.y, 5 * 40 - 136);
    EXPECT_EQ(rip.alpha, 0.0);
}

TEST_F(DeathVisuals, TheTombstoneFallsShakesOnceAndEnds50UnitsAfterItsAnimation) {
    Rip rip(3, 5);
    EXPECT_EQ(rip.posx, 140.0);
    EXPECT_EQ(rip.floorY, 184);
    EXPECT_EQ(rip.y, 64.0);
    ShakeTable[0] = {};
    int steps = 0;
    while (!rip.landed && steps < 200) {
        Run(rip, 1);
        ++steps;
        if (!rip.landed) {
            EXPECT_EQ(rip.animation.Frame, 0.0);
        }
    }
    ASSERT_TRUE(rip.landed);
    EXPECT_EQ(rip.y, 184.0);
    EXPECT_EQ(ShakeTable[0].amplitude, 10.0);
    EXPECT_EQ(ShakeTable[0].decay, 0.5);
    EXPECT_DOUBLE_EQ(rip.alpha, std::min(255.0, 10.0 * steps));
    // Resting on, it never shakes the screen again.
    ShakeTable[0] = {};
    // The animation runs only once landed: 8 frames at a quarter frame per unit.
    int toEnd = 0;
    while (rip.animation.Frame != rip.animation.NumFrames && toEnd < 100) {
        Run(rip, 1);
        ++toEnd;
    }
    EXPECT_EQ(toEnd, 27);  // the landing step's draw already moved it on
    EXPECT_EQ(ShakeTable[0].amplitude, 0.0);
    Run(rip, 49);
    EXPECT_EQ(rip.finished, 0);
    Run(rip, 1);
    EXPECT_EQ(rip.finished, 1);
    EXPECT_EQ(rip.alpha, 255.0);
}

GlyphQuad Glyph(double x, double y) {
    GlyphQuad g;
    g.x = x;
    g.y = y;
    return g;
}

TEST_F(DeathVisuals, ALetterBouncesThreeTimesKeepingTwoThirdsOfItsSpeed) {
    platform::SRand(7);
    MessageLetter letter(Glyph(300, 250), 300, 210, 180);
    ASSERT_LE(letter.letterY, 250);
    std::vector<double> bounces;
    for (int i = 0; i < 400 && letter.dropping; ++i) {
        const double before = letter.vy;
        Run(letter, 1);
        // An arrival that keeps it dropping is a bounce; the first one slower than 4.5 rests it.
        if (letter.vy < 0 && before >= 0 && letter.dropping) bounces.push_back(letter.vy);
    }
    EXPECT_EQ(letter.dropping, 0);
    EXPECT_EQ(letter.letterY, 250.0);
    ASSERT_EQ(bounces.size(), 3u);
    EXPECT_NEAR(bounces[0], -10.0, 1e-9);
    // Without the hold flag the settled letter waits.
    Run(letter, 500);
    EXPECT_EQ(letter.holdTimer, 0.0);
    EXPECT_EQ(letter.flying, 0);
    EXPECT_EQ(letter.letterY, 250.0);
}

TEST_F(DeathVisuals, AHeldLetterDriftsUpThenFliesOffGrowingAndEnds) {
    platform::SRand(3);
    MessageLetter letter(Glyph(400, 300), 400, 20, 270);
    Run(letter, 300);
    ASSERT_EQ(letter.dropping, 0);
    letter.holding = 1;
    letter.soundPlayed = 0;  // the first letter of its message
    Run(letter, 10);
    EXPECT_DOUBLE_EQ(letter.holdTimer, 10.0);
    EXPECT_NEAR(letter.letterY, 296.0, 1e-9);
    Run(letter, 10);
    EXPECT_EQ(letter.flying, 0);
    Run(letter, 1);
    EXPECT_EQ(letter.flying, 1);
    EXPECT_EQ(letter.soundPlayed, 1);
    // It grows by a real fraction of 1/150 to 3/150 per time unit.
    EXPECT_GT(letter.scale, 1.0);
    EXPECT_GE(letter.scaleSpeed, 1.0 / 150.0);
    EXPECT_LE(letter.scaleSpeed, 3.0 / 150.0);
    int steps = 0;
    while (!letter.finished && steps < 1000) {
        Run(letter, 1);
        ++steps;
    }
    EXPECT_EQ(letter.finished, 1);
    EXPECT_TRUE(letter.x > 850 || letter.x < -50 || letter.letterY > 650 || letter.letterY < -50);
}

TEST_F(DeathVisuals, TheFlyAngleWrapsAt359) {
    // Find a seed whose angle offset is +14, so a base of 350 gives 364 and so 5 degrees.
    for (uint32_t seed = 1; seed < 5000; ++seed) {
        platform::SRand(seed);
        int draws[7];
        for (int& d : draws) d = platform::Rand();
        if (draws[5] % 30 - 15 != 14) continue;
        const double v = (draws[6] % 21 + 140) * 0.1;
        platform::SRand(seed);
        MessageLetter letter(Glyph(0, 0), 0, 210, 350);
        EXPECT_NEAR(letter.flyVx, v * CosTable[5], 1e-9);
        EXPECT_NEAR(letter.flyVy, v * SinTable[5], 1e-9);
        EXPECT_NEAR(letter.scaleSpeed, (draws[4] % 3 + 1) / 150.0, 1e-12);
        return;
    }
    FAIL() << "no seed gives the offset";
}

}  // namespace
