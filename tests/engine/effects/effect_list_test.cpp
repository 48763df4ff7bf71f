// Effect lists: the defaults of AddEffect, each motion on and off, the three removal rules and
// drawing in list order.
#include "engine/effects/effect_list.h"

#include "effects_test_util.h"
#include "engine/core/timer.h"

#include <gtest/gtest.h>

namespace {

// Builds effect records with AddEffect, moves them with UpdateEffects, drops them with
// RemoveFinishedEffects and draws them with DrawEffects, checking the fields of the list after
// each stage. UpdateEffects changes position, scale, angle and alpha, while the animation frame
// advances only in DrawEffects. Removal is a separate call whose mode picks one rule, so a
// finished record stays in the list until it is asked for. The drawing tests use solid 8 by 8
// pages, so a record's centre and edges can be read from single pixels. Anim fills AnimDesc by
// position, leaving the frame at 0 and the cell at 8 by 8.
AnimDesc Anim(int numFrames, double speed) { return AnimDesc{numFrames, 1, 0.0, 8, 8, speed}; }

TEST(EffectList, NullBlocksGiveTheDefaultsAndTheRecordStays) {
    EffectList list;
    AddEffect(&list, Anim(3, 0.5), 10.5, 20.25, nullptr, nullptr, nullptr, nullptr, 0, 1, 0xFF112233u, nullptr);
    ASSERT_EQ(list.size(), 1u);
    const EffectRecord& e = list[0];
    EXPECT_DOUBLE_EQ(e.startX, 10.5);
    EXPECT_DOUBLE_EQ(e.startY, 20.25);
    EXPECT_DOUBLE_EQ(e.scale, 1.0);
    EXPECT_DOUBLE_EQ(e.scaleTarget, 1.0);
    EXPECT_EQ(e.scaleDir, 1);
    EXPECT_DOUBLE_EQ(e.alpha, 255.0);
    EXPECT_EQ(e.alphaDir, -1);
    EXPECT_EQ(e.mirror, 1);
    EXPECT_EQ(e.anim.NumFrames, 3);
    for (double k : e.kindData) EXPECT_EQ(k, 0.0);
    // All four motions are switched on, so unchanged values show that the default speeds are zero.
    for (int i = 0; i < 10; ++i) UpdateEffects(&list, 1.0, 1, 1, 1, 1);
    EXPECT_DOUBLE_EQ(list[0].x, 10.5);
    EXPECT_DOUBLE_EQ(list[0].scale, 1.0);
    EXPECT_DOUBLE_EQ(list[0].angle, 0.0);
    EXPECT_DOUBLE_EQ(list[0].alpha, 255.0);
    // The ten updates at speed 0.5 would have carried the animation past its 3 frames if
    // UpdateEffects advanced it; the record survives because its frame is still 0.
    RemoveFinishedEffects(&list, 0);
    RemoveFinishedEffects(&list, 2);
    ASSERT_EQ(list.size(), 1u);
    // Growing toward the scale it already has, it counts as grown.
    RemoveFinishedEffects(&list, 1);
    EXPECT_TRUE(list.empty());
}

TEST(EffectList, BlocksAndKindDataAreCopied) {
    EffectList list;
    EffectMotion motion;
    motion.values[0] = 2.0;
    motion.values[4] = 9.0;
    // The blocks are filled by position: scale takes start, speed, target and direction; spin
    // takes angle and speed; fade takes alpha, speed and direction.
    const EffectScale scale{0.5, 0.1, 2.0, 1};
    const EffectSpin spin{0.25, 0.5};
    const EffectFade fade{10.0, 3.0, 1};
    double kind[kEffectKindValues] = {};
    kind[19] = 7.0;
    AddEffect(&list, Anim(0, 0), 1, 2, &motion, &scale, &spin, &fade, 1, 0, 0xFFFFFFFFu, kind);
    const EffectRecord& e = list[0];
    EXPECT_DOUBLE_EQ(e.motion[4], 9.0);
    EXPECT_DOUBLE_EQ(e.scaleSpeed, 0.1);
    EXPECT_DOUBLE_EQ(e.spin, 0.5);
    EXPECT_DOUBLE_EQ(e.alphaSpeed, 3.0);
    EXPECT_EQ(e.alphaDir, 1);
    EXPECT_EQ(e.loop, 1);
    EXPECT_DOUBLE_EQ(e.kindData[19], 7.0);
}

TEST(EffectList, EachMotionRunsOnlyWhenItsFlagIsSet) {
    EffectMotion motion;
    motion.values[0] = 2.0;
    motion.values[1] = -1.0;
    const EffectScale scale{1.0, 0.5, 3.0, 1};
    const EffectSpin spin{0.0, 0.25};
    const EffectFade fade{200.0, 10.0, -1};
    // The four low bits of the counter give all 16 combinations, so a motion that leaks into
    // another's flag is caught.
    for (int flags = 0; flags < 16; ++flags) {
        EffectList list;
        AddEffect(&list, Anim(0, 0), 100, 100, &motion, &scale, &spin, &fade, 0, 0, 0xFFFFFFFFu, nullptr);
        // The flags arrive as 1, 2, 4 and 8, so any non-zero value has to count as on.
        const int move = flags & 1, sc = flags & 2, sp = flags & 4, fa = flags & 8;
        UpdateEffects(&list, 2.0, move, sc, sp, fa);
        const EffectRecord& e = list[0];
        // Each speed is multiplied by the elapsed 2.0: x gains 2 * 2, y loses 1 * 2, scale gains
        // 0.5 * 2, the angle gains 0.25 * 2 and alpha loses 10 * 2.
        EXPECT_DOUBLE_EQ(e.x, move ? 104.0 : 100.0) << flags;
        EXPECT_DOUBLE_EQ(e.y, move ? 98.0 : 100.0) << flags;
        EXPECT_DOUBLE_EQ(e.scale, sc ? 2.0 : 1.0) << flags;
        EXPECT_DOUBLE_EQ(e.angle, sp ? 0.5 : 0.0) << flags;
        EXPECT_DOUBLE_EQ(e.alpha, fa ? 180.0 : 200.0) << flags;
    }
}

TEST(EffectList, ScaleAndAlphaStopExactlyAtTheirEnds) {
    EffectList list;
    const EffectScale grow{0.0, 0.05, 0.9, 1};
    const EffectScale shrink{1.0, 0.3, 0.1, -1};
    // With direction 0 the scale must stay at 5.0, although it has a speed and lies far from its
    // target.
    const EffectScale still{5.0, 1.0, 0.1, 0};
    const EffectFade out{100.0, 7.0, -1};
    const EffectFade in{0.0, 100.0, 1};
    AddEffect(&list, Anim(0, 0), 0, 0, nullptr, &grow, nullptr, &out, 0, 0, 0, nullptr);
    AddEffect(&list, Anim(0, 0), 0, 0, nullptr, &shrink, nullptr, &in, 0, 0, 0, nullptr);
    AddEffect(&list, Anim(0, 0), 0, 0, nullptr, &still, nullptr, nullptr, 0, 0, 0, nullptr);
    // Thirty steps overshoot each end: growth would reach 1.5, the fade-out would pass 0 on its
    // 15th step and the fade-in would pass 255 on its 3rd.
    for (int i = 0; i < 30; ++i) UpdateEffects(&list, 1.0, 0, 1, 0, 1);
    // The comparison is exact because the end value itself is stored; a sum of 0.05 steps could
    // miss 0.9 by a rounding error.
    EXPECT_EQ(list[0].scale, 0.9);
    EXPECT_EQ(list[0].alpha, 0.0);
    EXPECT_EQ(list[1].scale, 0.1);
    EXPECT_EQ(list[1].alpha, 255.0);
    EXPECT_EQ(list[2].scale, 5.0);
}

TEST(EffectList, TheThreeRemovalRules) {
    struct Case {
        const char* what;
        EffectScale scale;
        EffectFade fade;
        int loop;
        double frame;
        bool gone[3];  // by mode 0, 1, 2
    };
    // Each row changes one thing against a record that no rule removes: scale 1 growing toward 2,
    // alpha 255 fading out, frame 0 of 4. Speeds are zero, so the values are judged as given.
    // Scale and alpha count as finished only in their own direction, which is why alpha 255 is
    // finished when fading in but not when fading out.
    const Case cases[] = {
        {"animation at its last frame", {1, 0, 2, 1}, {255, 0, -1}, 0, 4.0, {true, false, false}},
        {"looping animation at its last frame", {1, 0, 2, 1}, {255, 0, -1}, 1, 4.0, {false, false, false}},
        {"animation short of its last frame", {1, 0, 2, 1}, {255, 0, -1}, 0, 3.99, {false, false, false}},
        {"grown to its target", {0.9, 0, 0.9, 1}, {255, 0, -1}, 0, 0.0, {false, true, false}},
        {"shrunk past its target", {0.05, 0, 0.1, -1}, {255, 0, -1}, 0, 0.0, {false, true, false}},
        {"no scale direction", {0.9, 0, 0.9, 0}, {255, 0, -1}, 0, 0.0, {false, false, false}},
        {"faded out", {1, 0, 2, 1}, {0, 0, -1}, 0, 0.0, {false, false, true}},
        {"fading in at 255 with speed 0", {1, 0, 2, 1}, {255, 0, 1}, 0, 0.0, {false, false, true}},
        {"nearly faded out", {1, 0, 2, 1}, {0.001, 0, -1}, 0, 0.0, {false, false, false}},
    };
    for (const Case& c : cases) {
        // Mode 3 matches no rule and must remove nothing. The test mode < 3 also keeps gone from
        // being read past its three entries.
        for (int mode = 0; mode < 4; ++mode) {
            EffectList list;
            AnimDesc anim = Anim(4, 0);
            anim.Frame = c.frame;
            AddEffect(&list, anim, 0, 0, nullptr, &c.scale, nullptr, &c.fade, c.loop, 0, 0, nullptr);
            RemoveFinishedEffects(&list, mode);
            EXPECT_EQ(list.empty(), mode < 3 && c.gone[mode]) << c.what << " mode " << mode;
        }
    }
}

TEST(EffectList, RemovalKeepsTheOrderOfTheRest) {
    EffectList list;
    for (int i = 0; i < 6; ++i) {
        // Odd records start fully faded out and even ones at alpha 50, so mode 2 removes every
        // other record. The x position carries the index and identifies the survivors.
        const EffectFade fade{i % 2 ? 0.0 : 50.0, 0, -1};
        AddEffect(&list, Anim(0, 0), i, 0, nullptr, nullptr, nullptr, &fade, 0, 0, 0, nullptr);
    }
    RemoveFinishedEffects(&list, 2);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].x, 0.0);
    EXPECT_EQ(list[1].x, 2.0);
    EXPECT_EQ(list[2].x, 4.0);
}

TEST_F(EffectsDrawing, RecordsAreDrawnInListOrderWithTheirAlphaAndAdvanced) {
    FrameStrip strip;
    strip.pages = {Solid(8, 0xFFFFFFFFu)};
    strip.pageWidth = strip.pageHeight = 8;
    EffectList list;
    // The fraction separates cutting off from rounding: 127.9 has to give 0x7F, not 0x80.
    const EffectFade half{127.9, 0, -1};
    AddEffect(&list, Anim(3, 0.5), 100, 100, nullptr, nullptr, nullptr, nullptr, 0, 0, 0xFFFF0000u, nullptr);
    AddEffect(&list, Anim(3, 0.5), 102, 100, nullptr, nullptr, nullptr, &half, 0, 0, 0xFF0000FFu, nullptr);
    // An elapsed time of 2.0 at speed 0.5 moves both animations from frame 0 to frame 1.
    DrawEffects(draw, &list, strip, 2.0, 1, 0, 0.0, 0.0);
    // The second record lies over the first where they overlap; its alpha byte is trunc(127.9).
    EXPECT_EQ(list[1].colour, 0x7F0000FFu);
    // The first record covers columns 96 to 103 and the second 98 to 105, so 97 shows the first
    // alone and 101 lies in the overlap.
    EXPECT_EQ(Px(97, 100), 0xFFFF0000u);
    const uint32_t mixed = Px(101, 100);
    EXPECT_NEAR(double(mixed >> 16 & 0xFF), 128.0, 1.0);
    EXPECT_NEAR(double(mixed & 0xFF), 127.0, 1.0);
    EXPECT_DOUBLE_EQ(list[0].anim.Frame, 1.0);
    EXPECT_DOUBLE_EQ(list[1].anim.Frame, 1.0);

    GameFrameTime = 3.0;
    // A negative time stands for GameFrameTime, so the frame goes from 1.0 to 1.0 + 0.5 * 3.0 =
    // 2.5.
    DrawEffects(draw, &list, strip, -1.0, 0, 0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(list[0].anim.Frame, 2.5);
}

TEST_F(EffectsDrawing, OffsetIsTruncatedAndTheMarkerMeansOwnCoordinates) {
    FrameStrip strip;
    strip.pages = {Solid(8, 0xFF00FF00u)};
    strip.pageWidth = strip.pageHeight = 8;
    EffectList list;
    AddEffect(&list, Anim(0, 0), 300, 200, nullptr, nullptr, nullptr, nullptr, 0, 0, 0xFFFFFFFFu, nullptr);
    struct Case {
        double ox, oy;
        int cx, cy;  // where the record's centre lands
    };
    // The offset is subtracted after its fraction is dropped: 300 - 100 = 200 and 200 - 50 = 150.
    // A marker in either coordinate switches off both, so the 70.0 and the -5.0 beside it have no
    // effect.
    for (const Case& c : {Case{100.9, 50.9, 200, 150}, Case{kNoDrawOffset, 70.0, 300, 200},
                          Case{-5.0, kNoDrawOffset, 300, 200}}) {
        draw.Clear(0xFF000000u);
        DrawEffects(draw, &list, strip, 0.0, 1, 0, c.ox, c.oy);
        // An 8 by 8 page centred on cx covers cx - 4 to cx + 3, so the pixel at cx + 4 is the
        // first one outside.
        EXPECT_EQ(Px(c.cx - 4, c.cy - 4), 0xFF00FF00u) << c.ox;
        EXPECT_EQ(Px(c.cx + 3, c.cy + 3), 0xFF00FF00u) << c.ox;
        EXPECT_EQ(Px(c.cx + 4, c.cy), 0xFF000000u) << c.ox;
    }
}

TEST_F(EffectsDrawing, AlphaOutsideTheByteIsClamped) {
    FrameStrip strip;
    strip.pages = {Solid(8, 0xFFFFFFFFu)};
    strip.pageWidth = strip.pageHeight = 8;
    EffectList list;
    // Cut to a byte without a clamp, 300 would become 0x2C and look almost transparent instead of
    // opaque.
    const EffectFade tooMuch{300.0, 0, 0};
    const EffectFade negative{-20.0, 0, 0};
    AddEffect(&list, Anim(0, 0), 50, 50, nullptr, nullptr, nullptr, &tooMuch, 0, 0, 0xFF123456u, nullptr);
    AddEffect(&list, Anim(0, 0), 50, 50, nullptr, nullptr, nullptr, &negative, 0, 0, 0xFF123456u, nullptr);
    DrawEffects(draw, &list, strip, 0.0, 0, 0, 0.0, 0.0);
    // DrawEffects writes the alpha byte back into the record's colour and leaves the other three
    // bytes as they were.
    EXPECT_EQ(list[0].colour, 0xFF123456u);
    EXPECT_EQ(list[1].colour, 0x00123456u);
}

}  // namespace
