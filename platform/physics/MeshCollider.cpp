/*
 * Turns authored vertices and triangle indices into a Bullet shape. CreateShape chooses between
 * the exact mesh, built from what ValidTriangles lets through, and CreateHull, which ignores the
 * triangles. Bad data is logged and skipped, and null is returned when too little is left.
 */
#include "MeshCollider.h"

#include <cmath>
#include <string>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "BulletMath.h"
#include "MeshShape.h"
#include "ShapeCheck.h"

namespace wt {
namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
} // namespace

void MeshCollider::Describe(TypeBuilder<MeshCollider>& t) {
    t.Base<Collider>();
    t.Field("vertices", &MeshCollider::vertices);
    t.Field("triangles", &MeshCollider::triangles);
    t.Field("convex", &MeshCollider::convex);
}

std::vector<int> MeshCollider::ValidTriangles() const {
    if (triangles.size() % 3 != 0)
        ShapeCheck::Error(*this, "triangles holds " + std::to_string(triangles.size()) +
                                     " indices, not a multiple of 3; the last are ignored");
    const int count = static_cast<int>(vertices.size());
    std::vector<int> out;
    int dropped = 0;
    // The bound leaves out an incomplete last triangle: 7 indices give triangles at 0 and 3, and
    // index 6 is not used.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        bool inRange = a >= 0 && b >= 0 && c >= 0 && a < count && b < count && c < count;
        // The range test must come first, since the finite tests index into vertices.
        if (!inRange || !Finite(vertices[a]) || !Finite(vertices[b]) || !Finite(vertices[c])) {
            ++dropped;
            continue;
        }
        out.insert(out.end(), {a, b, c});
    }
    if (dropped > 0)
        ShapeCheck::Error(*this, std::to_string(dropped) + " triangle(s) name a missing or bad vertex; ignored");
    return out;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) {
    // The body link decides the kind of shape, so it must be up to date before this call;
    // JoinAsStandalone clears it first.
    if (convex || attachedRigidbody()) return CreateHull(scale);
    std::vector<int> indices = ValidTriangles();
    if (indices.empty()) {
        ShapeCheck::Error(*this, "no usable triangles; the collider is left out");
        return nullptr;
    }
    std::vector<btScalar> points;
    points.reserve(vertices.size() * 3);
    // Copies even the vertices no valid triangle uses, because leaving one out would shift the
    // indices after it.
    for (Vector3 v : vertices) {
        Vector3 s = Vector3::Scale(v, scale);
        points.insert(points.end(), {s.x, s.y, s.z});
    }
    return MeshShape::Create(std::move(points), std::move(indices));
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateHull(Vector3 scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds, which are then computed once after the loop instead of at
    // each point.
    for (Vector3 v : vertices)
        if (Finite(v)) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
    if (hull->getNumPoints() < 4) {
        ShapeCheck::Error(*this, "a convex mesh needs at least 4 vertices; the collider is left out");
        return nullptr;
    }
    hull->recalcLocalAabb();
    return hull;
}

} // namespace wt
