#pragma once

#include "Collider.h"

namespace wt {

// A box of the given full size, centred on the collider's centre.
class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::one();

    static void Describe(TypeBuilder<BoxCollider>& t);
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) override;
};

} // namespace wt
