/*
 * Builds Bullet's box from the authored size times the object's scale, with each side put through
 * ShapeCheck::Extent.
 */
#include "BoxCollider.h"

#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "BulletMath.h"
#include "ShapeCheck.h"

namespace wt {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Base<Collider>();
    t.Field("size", &BoxCollider::size);
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) {
    Vector3 s = Vector3::Scale(size, scale);
    Vector3 half{ShapeCheck::Extent(*this, "size.x", s.x), ShapeCheck::Extent(*this, "size.y", s.y),
                 ShapeCheck::Extent(*this, "size.z", s.z)};
    // Bullet takes half extents: a side of 6 becomes 3.
    return std::make_unique<btBoxShape>(ToBt(half * 0.5f));
}

} // namespace wt
