#pragma once

#include "Collider.h"

namespace wt {

// A ball; a stretched object scales it by its largest axis.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    static void Describe(TypeBuilder<SphereCollider>& t);
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) override;
};

} // namespace wt
