// Trails: one ghost for a still sprite, fading and erasing, the cap on ghosts, and ghosts that use
// the current call's arrays instead of arrays that may be gone.
#include "engine/effects/trail.h"

#include "effects_test_util.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

Trail Letters() {
    Trail t;
    t.alphaMax = 74;
    t.ageDivisor = 0.9;
    t.alphaFactor = 3.5;
    t.maxPoints = 9;
    t.minDistance = 15;
    t.drawSprite = 1;
    return t;
}

struct TrailDrawing : EffectsDrawing {
    void Step(const TextureRecord& r, Trail& t, double x, double y, double age, const float* scale = nullptr) {
        DrawWithTrail(draw, r, &t, x, y, age, 0, 1, 0xFFFFFFFFu, nullptr, nullptr, scale, nullptr, 0.0f, 0, nullptr);
    }
};

TEST_F(TrailDrawing, StillSpriteKeepsOneGhostUntilItFadesAway) {
    const TextureRecord r = Record(4, 0xFFFFFFFFu);
    Trail t = Letters();
    // Alpha 74 - age / 0.9 * 3.5 falls below 0 once the age passes 19.03.
    for (int call = 0; call <= 19; ++call) {
        const uint32_t before = Draws();
        Step(r, t, 200, 100, 1.0);
        ASSERT_EQ(t.points.size(), 1u) << call;
        EXPECT_EQ(Draws() - before, 2u) << call;
    }
    const uint32_t before = Draws();
    Step(r, t, 200, 100, 1.0);
    EXPECT_EQ(Draws() - before, 1u) << "the ghost has gone, the sprite is drawn";
    // The sprite still stands on the same spot, so a fresh ghost begins at the next call.
    EXPECT_TRUE(t.points.empty());
    Step(r, t, 200, 100, 1.0);
    EXPECT_EQ(t.points.size(), 1u);
}

TEST_F(TrailDrawing, GhostsFadeWithAge) {
    const TextureRecord r = Record(4, 0xFFFFFFFFu);
    Trail t = Letters();
    t.ageDivisor = 1.0;
    t.alphaFactor = 10.0;
    t.alphaMax = 100;
    t.drawSprite = 0;
    Step(r, t, 200, 100, 3.0);
    EXPECT_EQ(Px(200, 100), 0xFF646464u);  // alpha 100 of white over black
    draw.Clear(0xFF000000u);
    Step(r, t, 200, 100, 3.0);
    EXPECT_EQ(Px(200, 100), 0xFF464646u);  // age 3: alpha 70
}

TEST_F(TrailDrawing, MovingSpriteRecordsAGhostEachCallUpToTheCap) {
    const TextureRecord r = Record(4, 0xFFFFFFFFu);
    Trail t = Letters();
    t.alphaFactor = 0.0;  // no fading: only the cap limits the ghosts
    for (int call = 0; call < 15; ++call) {
        const uint32_t before = Draws();
        Step(r, t, 100 + 20 * call, 300, 1.0);
        EXPECT_EQ(Draws() - before, uint32_t(std::min(call + 1, 9) + 1)) << call;
        EXPECT_LE(t.points.size(), 9u);
    }
    EXPECT_EQ(t.points.back().x, 100 + 20 * 14);
    EXPECT_EQ(t.points.front().x, 100 + 20 * 6);
    // Small steps record nothing new.
    Step(r, t, 100 + 20 * 14 + 10, 300, 1.0);
    EXPECT_EQ(t.points.back().x, 100 + 20 * 14);
}

TEST_F(TrailDrawing, GhostsNeverReadTheArraysOfEarlierCalls) {
    const TextureRecord r = Record(4, 0xFFFFFFFFu);
    Trail t = Letters();
    t.alphaFactor = 0.0;
    t.alphaMax = 255;
    {
        auto gone = std::make_unique<float[]>(2);
        gone[0] = gone[1] = 1.0f;
        Step(r, t, 100, 100, 1.0, gone.get());
    }
    draw.Clear(0xFF000000u);
    const float twice[2] = {2.0f, 2.0f};
    t.drawSprite = 0;
    Step(r, t, 300, 100, 1.0, twice);
    // The ghost at (100, 100) is drawn at this call's scale: 8 pixels wide, not 4.
    EXPECT_EQ(Px(96, 100), 0xFFFFFFFFu);
    EXPECT_EQ(Px(103, 100), 0xFFFFFFFFu);
    EXPECT_EQ(Px(95, 100), 0xFF000000u);
}

TEST_F(TrailDrawing, ZeroAgeDivisorErasesGhostsInsteadOfDividingByZero) {
    const TextureRecord r = Record(4, 0xFFFFFFFFu);
    Trail t = Letters();
    t.ageDivisor = 0.0;
    Step(r, t, 100, 100, 1.0);  // age 0: 0 / 0 is no number
    EXPECT_TRUE(t.points.empty());
}

}  // namespace
