#pragma once

#include "engine/Vector3.h"

namespace wt {

class Collider;

// The nearest thing a ray met.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
};

} // namespace wt
