// 4x4 matrices for row vectors, with the helpers the sprite transform and the projection are made of.
#pragma once

namespace platform::gfx {

struct Matrix {
    float m[4][4];
};

struct Vector3 {
    float x, y, z;
};

Matrix MatrixIdentity();
// Left-handed orthographic projection of a w by h view centred on the origin, y up.
Matrix MatrixOrthoLH(float w, float h, float zNear, float zFar);
Matrix MatrixTranslation(float x, float y, float z);
Matrix MatrixScaling(float x, float y, float z);
// Positive angles (radians) turn x towards y: counter-clockwise on a y-up screen.
Matrix MatrixRotationZ(float angle);
// a then b, for row vectors.
Matrix MatrixMultiply(const Matrix& a, const Matrix& b);
// (v, 1) times m, divided by the resulting w.
inline Vector3 TransformCoord(const Vector3& v, const Matrix& m) {
    if (m.m[0][3] == 0.0f && m.m[1][3] == 0.0f && m.m[2][3] == 0.0f && m.m[3][3] == 1.0f) {
        // Affine, as every matrix of a 2D frame is: w is 1 and the division changes nothing.
        return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0],
                v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1],
                v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2]};
    }
    float out[4];
    for (int j = 0; j < 4; ++j) out[j] = v.x * m.m[0][j] + v.y * m.m[1][j] + v.z * m.m[2][j] + m.m[3][j];
    const float w = out[3] != 0.0f ? out[3] : 1.0f;
    return {out[0] / w, out[1] / w, out[2] / w};
}

// The points (xs[i], ys[i], 1) moved by the sprite matrix: translation by -pivot, scaling, rotation
// about z by the angle and translation back, multiplied in that order and applied with
// TransformCoord. Only the products and sums that matter are made, in the same order and precision,
// so the results are the same floats (a zero may differ in sign). False, with nothing written, when
// an input is not finite or so large that a skipped product could have been infinite.
bool TransformSpritePoints(const float pivot[2], const float scale[2], float angle, const float* xs, const float* ys,
                           int count, Vector3* out);

}  // namespace platform::gfx
