#pragma once

#include <vector>

#include "Collider.h"

namespace wt {

// A shape from authored triangles: vertices in the object's space and three vertex
// indices per triangle. Scenery keeps the exact triangles; a convex collider, and any
// mesh that is part of a moving body, uses the hull of the vertices.
class MeshCollider : public Collider {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    bool convex = false;

    static void Describe(TypeBuilder<MeshCollider>& t);
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) override;

private:
    std::vector<int> ValidTriangles() const;
    std::unique_ptr<btCollisionShape> CreateHull(Vector3 scale) const;
};

} // namespace wt
