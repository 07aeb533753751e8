#pragma once

#include "Collider.h"

namespace wt {

// A capsule of the given total height along an axis: 0 x, 1 y (default), 2 z.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    static void Describe(TypeBuilder<CapsuleCollider>& t);
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) override;
};

} // namespace wt
