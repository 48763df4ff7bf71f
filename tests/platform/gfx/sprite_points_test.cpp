// The sprite corners' shortcut against the four matrix products it stands for.
#include "platform/gfx/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using namespace platform::gfx;

// Compares TransformSpritePoints with a slower reference on the same pivot, scale and angle. The
// reference multiplies four matrices here, listed left to right as pivot to origin, scale, Z
// rotation and move back, then sends each point through TransformCoord. Results must be equal
// floats with no tolerance, so a shortcut that rounds in a different order fails. One test uses
// hand-picked awkward values, one sweeps many angles and scales, and the last covers input the
// function must decline by returning false.
Matrix SpriteMatrix(const float pivot[2], const float scale[2], float angle) {
    return MatrixMultiply(MatrixMultiply(MatrixMultiply(MatrixTranslation(-pivot[0], -pivot[1], 0.0f),
                                                        MatrixScaling(scale[0], scale[1], 1.0f)),
                                         MatrixRotationZ(angle)),
                          MatrixTranslation(pivot[0], pivot[1], 0.0f));
}

// Equal floats, a zero of either sign counting as the same.
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

TEST(SpritePoints, MatchTheMatrixProductsBitForBit) {
    struct Case {
        float pivot[2], scale[2], angle;
    };
    // Chosen for float trouble: mirrored axes, a zero scale that flattens x, a pivot of a million
    // with scales of 0.001 and 1000, negative zeros, an angle of many turns and one close to
    // nothing.
    const Case cases[] = {
        {{-390.5f, 290.5f}, {1.0f, 1.0f}, 0.0f},      {{-390.5f, 290.5f}, {-1.0f, 1.0f}, 0.0f},
        {{12.25f, -7.0f}, {1.2f, 1.2f}, 0.3f},        {{-400.5f, 300.5f}, {-1.2f, 0.8f}, -2.5f},
        {{0.0f, 0.0f}, {0.0f, 3.0f}, 1.5707964f},     {{-123.456f, 78.9f}, {2.0f, 2.0f}, 3.14159f},
        {{1.0e6f, -1.0e6f}, {0.001f, 1000.0f}, 100.0f}, {{-0.0f, 0.0f}, {1.0f, -1.0f}, -0.0f},
        {{399.5f, -299.5f}, {0.5f, 0.25f}, 6.2831855f}, {{-10.5f, 10.5f}, {1.0f, 1.0f}, 1e-7f},
    };
    // Read as pairs with ys. The first four are the corners of a 20 by 20 square; the rest add the
    // origin, a far corner, a negative zero and large values.
    const float xs[] = {-400.5f, -380.5f, -380.5f, -400.5f, 0.0f, 399.5f, -0.0f, 1.0e6f};
    const float ys[] = {300.5f, 300.5f, 280.5f, 280.5f, 0.0f, -299.5f, 7.75f, -3.0e5f};
    for (const Case& c : cases) {
        Vector3 got[8];
        // A refusal here must stop the test, since got would then hold nothing worth comparing.
        ASSERT_TRUE(TransformSpritePoints(c.pivot, c.scale, c.angle, xs, ys, 8, got));
        const Matrix m = SpriteMatrix(c.pivot, c.scale, c.angle);
        for (int i = 0; i < 8; ++i) {
            // The shortcut is given only x and y, so the reference supplies z = 1, and the z it
            // returns must agree too.
            const Vector3 want = TransformCoord({xs[i], ys[i], 1.0f}, m);
            EXPECT_TRUE(Same(got[i].x, want.x) && Same(got[i].y, want.y) && Same(got[i].z, want.z))
                << "angle " << c.angle << " point " << i << ": " << got[i].x << "," << got[i].y << "," << got[i].z
                << " against " << want.x << "," << want.y << "," << want.z;
        }
    }
}

TEST(SpritePoints, ManyTurnsAndScalesMatch) {
    const float xs[4] = {-300.5f, -277.5f, -277.5f, -300.5f}, ys[4] = {120.5f, 120.5f, 93.5f, 93.5f};
    int checked = 0;
    // Whole degrees from -720 to 715 in steps of 7 make 206 angles.
    for (int a = -720; a <= 720; a += 7)
        for (float sc : {1.0f, -1.0f, 1.2f, -0.7f, 3.5f}) {
            const float angle = float(a) * 0.0174532925f;
            // The remainder takes the sign of a, so the pivot x runs from -293 to -285 and y from
            // 105 to 109. The y scale is the reciprocal of sc, which therefore must not be 0.
            const float pivot[2] = {-289.0f + float(a % 5), 107.0f - float(a % 3)}, scale[2] = {sc, 1.0f / sc};
            Vector3 got[4];
            ASSERT_TRUE(TransformSpritePoints(pivot, scale, angle, xs, ys, 4, got));
            const Matrix m = SpriteMatrix(pivot, scale, angle);
            for (int i = 0; i < 4; ++i) {
                const Vector3 want = TransformCoord({xs[i], ys[i], 1.0f}, m);
                ASSERT_TRUE(Same(got[i].x, want.x) && Same(got[i].y, want.y) && Same(got[i].z, want.z))
                    << "angle " << angle << " scale " << sc << " point " << i;
                ++checked;
            }
        }
    // 206 angles by 5 scales by 4 points is 4120, so this fails if the loops are cut short.
    EXPECT_GT(checked, 4000);
}

TEST(SpritePoints, RefusesWhatTheShortcutCannotPromise) {
    const float xs[1] = {1.0f}, ys[1] = {2.0f}, big[1] = {1.0e20f};
    const float pivot[2] = {0.0f, 0.0f}, scale[2] = {1.0f, 1.0f};
    const float nanScale[2] = {std::numeric_limits<float>::quiet_NaN(), 1.0f};
    const float infPivot[2] = {std::numeric_limits<float>::infinity(), 0.0f};
    Vector3 out[1];
    EXPECT_FALSE(TransformSpritePoints(pivot, nanScale, 0.0f, xs, ys, 1, out));
    EXPECT_FALSE(TransformSpritePoints(infPivot, scale, 0.0f, xs, ys, 1, out));
    EXPECT_FALSE(TransformSpritePoints(pivot, scale, std::numeric_limits<float>::infinity(), xs, ys, 1, out));
    // 1e20 is a finite float, so the refusal depends on magnitude as well as on NaN and infinity.
    // Coordinates of 1e6 are accepted in the first test.
    EXPECT_FALSE(TransformSpritePoints(pivot, scale, 0.0f, big, ys, 1, out));
    // The same ordinary values pass together, which ties each refusal above to the one argument
    // that was swapped.
    EXPECT_TRUE(TransformSpritePoints(pivot, scale, 0.0f, xs, ys, 1, out));
}

}  // namespace
