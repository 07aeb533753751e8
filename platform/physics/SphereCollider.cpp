/*
 * Builds a Bullet sphere from the authored radius and the object's scale.
 */
#include "SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "ShapeCheck.h"

namespace wt {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
    t.Base<Collider>();
    t.Field("radius", &SphereCollider::radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) {
    // A sphere has one radius, so the longest axis decides: scale (1, -3, 2) gives 3, and radius
    // 0.5 becomes 1.5.
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::make_unique<btSphereShape>(ShapeCheck::Extent(*this, "radius", radius * s));
}

} // namespace wt
