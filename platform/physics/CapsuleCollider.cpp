/*
 * Turns radius, total height and direction into one of Bullet's three capsule shapes, after
 * scaling and checking the measures.
 */
#include "CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "ShapeCheck.h"

namespace wt {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
    t.Base<Collider>();
    t.Field("radius", &CapsuleCollider::radius);
    t.Field("height", &CapsuleCollider::height);
    t.Field("direction", &CapsuleCollider::direction);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale) {
    int axis = direction;
    if (axis < 0 || axis > 2) {
        ShapeCheck::Error(*this, "direction " + std::to_string(direction) + " is not 0, 1 or 2; using 1 (y)");
        axis = 1;
    }
    const float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    // The two axes other than the capsule's own, wrapping past z. The cross-section must stay
    // round, so the larger scale wins: scales (1, 2, 3) along y give 3.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = ShapeCheck::Extent(*this, "radius", radius * across);
    float total = ShapeCheck::Extent(*this, "height", height * s[axis]);
    // Bullet's height is the straight part between the two caps.
    float straight = std::max(total - 2 * r, 0.0f);
    // Radius 0.5 and height 2 leave a straight part of 1; a height of 0.8 is clamped to 0.
    switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, straight);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, straight);
    default: return std::make_unique<btCapsuleShape>(r, straight);
    }
}

} // namespace wt
