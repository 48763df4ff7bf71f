// Matrix helpers.
#include "platform/gfx/matrix.h"

#include <cmath>

namespace platform::gfx {

Matrix MatrixIdentity() {
    Matrix r{};
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
    return r;
}

Matrix MatrixOrthoLH(float w, float h, float zNear, float zFar) {
    Matrix r = MatrixIdentity();
    r.m[0][0] = 2.0f / w;
    r.m[1][1] = 2.0f / h;
    r.m[2][2] = 1.0f / (zFar - zNear);
    r.m[3][2] = zNear / (zNear - zFar);
    return r;
}

Matrix MatrixTranslation(float x, float y, float z) {
    Matrix r = MatrixIdentity();
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

Matrix MatrixScaling(float x, float y, float z) {
    Matrix r{};
    r.m[0][0] = x;
    r.m[1][1] = y;
    r.m[2][2] = z;
    r.m[3][3] = 1.0f;
    return r;
}

Matrix MatrixRotationZ(float angle) {
    Matrix r = MatrixIdentity();
    const float c = std::cos(angle), s = std::sin(angle);
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

Matrix MatrixMultiply(const Matrix& a, const Matrix& b) {
    Matrix r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

namespace {
// Below this size no product of two inputs overflows, so every skipped term is a zero.
constexpr float kSafe = 4294967296.0f;
bool Safe(float v) { return std::fabs(v) <= kSafe; }  // false for NaN too
}  // namespace

bool TransformSpritePoints(const float pivot[2], const float scale[2], float angle, const float* xs, const float* ys,
                           int count, Vector3* out) {
    if (!Safe(pivot[0]) || !Safe(pivot[1]) || !Safe(scale[0]) || !Safe(scale[1]) || !std::isfinite(angle)) return false;
    for (int i = 0; i < count; ++i)
        if (!Safe(xs[i]) || !Safe(ys[i])) return false;
    // The rotation's cosine and sine as MatrixRotationZ makes them; the sine of a zero is that zero.
    const float c = angle == 0.0f ? 1.0f : std::cos(angle), s = angle == 0.0f ? angle : std::sin(angle);
    // Pivot to the origin, then scaled.
    const float tx = -pivot[0] * scale[0], ty = -pivot[1] * scale[1];
    // Rotated, then the pivot back.
    const float m00 = scale[0] * c, m01 = scale[0] * s, m10 = scale[1] * -s, m11 = scale[1] * c;
    const float m30 = (tx * c + ty * -s) + pivot[0];
    const float m31 = (tx * s + ty * c) + pivot[1];
    for (int i = 0; i < count; ++i)
        out[i] = {(xs[i] * m00 + ys[i] * m10) + m30, (xs[i] * m01 + ys[i] * m11) + m31, 1.0f};
    return true;
}

}  // namespace platform::gfx
