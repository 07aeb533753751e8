/*
 * Builds and combines the transforms that take points from object space to the screen. Products
 * apply right to left, so a full chain reads projection * view * model. Each literal below lists a
 * matrix column by column, so every group of four values is one column, not one row.
 */
#include "Matrix4.h"

#include <cmath>

namespace wt {

// Scales first, then rotates, then moves. With no rotation, scale (2, 1, 1) and position (5, 0,
// 0), the point (1, 0, 0) lands at x = 1 * 2 + 5 = 7.
Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Vector3 x = rotation * Vector3{scale.x, 0, 0};
    const Vector3 y = rotation * Vector3{0, scale.y, 0};
    const Vector3 z = rotation * Vector3{0, 0, scale.z};
    Matrix4 r;
    r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1};
    return r;
}

Matrix4 Matrix4::View(Vector3 position, Quaternion rotation) {
    const Vector3 right = rotation * Vector3::right();
    const Vector3 up = rotation * Vector3::up();
    // Eye space looks along -z, so the third axis points backwards. An unrotated camera at z = -10
    // sees the world origin at eye z = -10, in front of it.
    const Vector3 back = -(rotation * Vector3::forward());
    Matrix4 r;
    // Rows are the camera's axes: the transpose of its rotation, then the moved origin.
    r.m = {right.x,
           up.x,
           back.x,
           0,
           right.y,
           up.y,
           back.y,
           0,
           right.z,
           up.z,
           back.z,
           0,
           -Vector3::Dot(right, position),
           -Vector3::Dot(up, position),
           -Vector3::Dot(back, position),
           1};
    return r;
}

// Maps eye z = -zNear to -1 and -zFar to 1 after the divide by w, which the -1 entry sets to -z.
// The two distances must differ and aspect must not be 0.
Matrix4 Matrix4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // Dividing by 360 halves the angle as it converts to radians; 90 degrees gives f = 1.
    const float f = 1.0f / std::tan(fovYDegrees * 3.14159265f / 360.0f);
    Matrix4 r;
    r.m = {f / aspect,
           0,
           0,
           0,
           0,
           f,
           0,
           0,
           0,
           0,
           (zFar + zNear) / (zNear - zFar),
           -1,
           0,
           0,
           2 * zFar * zNear / (zNear - zFar),
           0};
    return r;
}

// Maps the given bounds to -1..1: with left 0 and right 800, x = 200 becomes 0.5 - 1 = -0.5.
// Opposite bounds must differ.
Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top) {
    Matrix4 r;
    r.m = {2 / (right - left),
           0,
           0,
           0,
           0,
           2 / (top - bottom),
           0,
           0,
           0,
           0,
           -1,
           0,
           -(right + left) / (right - left),
           -(top + bottom) / (top - bottom),
           0,
           1};
    return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = sum;
        }
    return r;
}

// Leaves out the w row, so it suits affine matrices but not a perspective one.
Vector3 Matrix4::TransformPoint(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

std::array<float, 9> Matrix4::NormalMatrix() const {
    // a(r, c) of the upper 3x3; the inverse transpose is the cofactor matrix over the determinant.
    auto a = [this](int r, int c) { return m[c * 4 + r]; };
    std::array<float, 9> cof{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Wrapping the indices gives each cofactor its sign without a separate alternating
            // factor.
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            cof[r * 3 + c] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
        }
    const float det = a(0, 0) * cof[0] + a(0, 1) * cof[1] + a(0, 2) * cof[2];
    // A flattened shape, such as one with a scale of 0, has no inverse; it gets all zeros instead
    // of infinities.
    const float inv = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
    for (float& v : cof) v *= inv;
    return cof;
}

} // namespace wt
