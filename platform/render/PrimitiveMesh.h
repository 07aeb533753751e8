#pragma once

#include "MeshData.h"
#include "PrimitiveType.h"

namespace wt {

// Builds the shapes of PrimitiveType. Triangles wind clockwise seen from outside
// (cross(b - a, c - a) points outwards in the left-handed world). Detail is the
// number of segments around a round shape.
class PrimitiveMesh {
public:
    static MeshData Build(PrimitiveType type, int detail);
    // Radius of the sphere around the shape's centre that holds it, for culling.
    static float BoundingRadius(PrimitiveType type);

private:
    static MeshData Box();
    static MeshData Plane();
    static MeshData Sphere(int segments);
    static MeshData Cylinder(int segments);
    static MeshData Cone(int segments);
    static MeshData Capsule(int segments);
};

} // namespace wt
