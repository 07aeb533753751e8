#pragma once

#include <array>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace wt {

// A 4x4 transform, column-major as OpenGL takes it: m[column * 4 + row].
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Identity() { return {}; }
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // The world-to-eye transform of a camera placed by position and rotation. The world
    // is left-handed (+z forward) and GL's eye space right-handed, so z is mirrored.
    static Matrix4 View(Vector3 position, Quaternion rotation);
    static Matrix4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4 Ortho(float left, float right, float bottom, float top);

    Matrix4 operator*(const Matrix4& o) const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 column(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2]}; }
    // The inverse transpose of the upper 3x3, row by row, for normals under non-uniform scale.
    std::array<float, 9> NormalMatrix() const;
};

} // namespace wt
