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
Vector3 TransformCoord(const Vector3& v, const Matrix& m);

}  // namespace platform::gfx
