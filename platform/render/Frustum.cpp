/*
 * Culls bounding spheres against six inward-facing planes taken from the combined matrix.
 */
#include "Frustum.h"

#include <cmath>

namespace wt {

Frustum::Frustum(const Matrix4& vp) {
    auto row = [&vp](int r, int c) { return vp.m[c * 4 + r]; };
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            auto& p = planes_[axis * 2 + side];
            const float sign = side == 0 ? 1.0f : -1.0f;
            // Clip space keeps -w <= x <= w, so row 3 plus or minus an axis row is not negative
            // inside.
            for (int c = 0; c < 4; ++c) p[c] = row(3, c) + sign * row(axis, c);
            const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            if (length > 0)
                for (float& v : p) v /= length;
        }
}

// May keep a sphere that lies just outside a corner, but drops none that is visible.
bool Frustum::Sees(Vector3 c, float radius) const {
    for (const auto& p : planes_)
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -radius) return false;
    return true;
}

} // namespace wt
