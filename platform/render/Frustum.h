#pragma once

#include <array>

#include "Matrix4.h"

namespace wt {

// The six planes of a view, taken from its projection times view matrix, to leave out
// shapes that cannot be seen.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);
    bool Sees(Vector3 centre, float radius) const;

private:
    std::array<std::array<float, 4>, 6> planes_{};
};

} // namespace wt
