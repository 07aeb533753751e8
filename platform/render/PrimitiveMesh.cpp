/*
 * Generates the vertices and indices of six shapes. Build picks the shape; each shape function
 * adds vertices with outward normals, then names the corners of its faces, and AddTriangle settles
 * the winding from those normals. The vertices must therefore be in the mesh before a triangle
 * refers to them. Sphere and capsule share RoundShape, which stacks rings from the south pole
 * upwards, while cylinder and cone close their flat ends with AddCap.
 */
#include "PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/Vector3.h"

namespace wt {
namespace {

constexpr float kPi = 3.14159265358979f;

// Returns the new vertex's index. Callers keep the first index and reach the later ones by adding
// to it, so the vertices of a group must be added one after another.
std::uint32_t AddVertex(MeshData& mesh, Vector3 p, Vector3 n) {
    mesh.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {1, 1, 1, 1}});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

Vector3 PositionOf(const MeshData& mesh, std::uint32_t i) {
    const auto& p = mesh.vertices[i].position;
    return {p[0], p[1], p[2]};
}

Vector3 NormalOf(const MeshData& mesh, std::uint32_t i) {
    const auto& n = mesh.vertices[i].normal;
    return {n[0], n[1], n[2]};
}

// Winds the triangle to face along its vertices' normals, so the shapes below only
// have to say which corners belong together.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 pa = PositionOf(mesh, a);
    // In Plane's first triangle b - a is (1, 0, 0) and c - a is (1, 0, 1), so the cross product is
    // (0, -1, 0). Against the summed normals (0, 3, 0) that gives -3, and b and c change places.
    const Vector3 face = Vector3::Cross(PositionOf(mesh, b) - pa, PositionOf(mesh, c) - pa);
    const Vector3 outward = NormalOf(mesh, a) + NormalOf(mesh, b) + NormalOf(mesh, c);
    if (Vector3::Dot(face, outward) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Splits along the diagonal from a to c, so the corners must follow one another round the edge.
// Either direction will do, as AddTriangle winds each half by itself.
void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// Angle 0 lies on +x and a quarter turn on +z. With radius 1 and y 0 the result is a unit vector
// pointing straight out, which Cylinder uses as its side normal.
Vector3 Around(float angle, float radius, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

// A flat disc at height y facing along normalY (+1 up, -1 down).
void AddCap(MeshData& mesh, int segments, float y, float normalY) {
    const Vector3 n{0, normalY, 0};
    const std::uint32_t centre = AddVertex(mesh, {0, y, 0}, n);
    const std::uint32_t first = AddVertex(mesh, Around(0, 0.5f, y), n);
    for (int s = 1; s <= segments; ++s) {
        // The last rim vertex repeats the first at a full turn, so no index has to wrap. Each rim
        // vertex is added before the triangle that uses it: 8 segments give 10 vertices and 8
        // triangles.
        AddVertex(mesh, Around(2 * kPi * s / segments, 0.5f, y), n);
        AddTriangle(mesh, centre, first + s - 1, first + s);
    }
}

// Rows of rings joined into a band; each ring has segments + 1 vertices.
void JoinRings(MeshData& mesh, std::uint32_t lower, std::uint32_t upper, int segments) {
    // The last quad ends on the ring's repeated vertex, so s + 1 stays within the ring. Both rings
    // must have been built with this same segment count.
    for (int s = 0; s < segments; ++s) AddQuad(mesh, lower + s, lower + s + 1, upper + s + 1, upper + s);
}

struct Ring {
    float polar;  // from the south pole
    float offset; // vertical shift of the ring
};

// The normal is the unit direction at the ring's polar angle, and the position is half of it plus
// the offset, so shifting a ring leaves its normals alone. A polar angle of a quarter circle at
// angle 0 gives normal (1, 0, 0) and position (0.5, offset, 0).
MeshData RoundShape(int segments, const std::vector<Ring>& rings) {
    MeshData mesh;
    std::uint32_t previous = 0;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const std::uint32_t start = static_cast<std::uint32_t>(mesh.vertices.size());
        const float polar = rings[r].polar;
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2 * kPi * s / segments;
            const Vector3 n{std::sin(polar) * std::cos(angle), -std::cos(polar), std::sin(polar) * std::sin(angle)};
            AddVertex(mesh, n * 0.5f + Vector3{0, rings[r].offset, 0}, n);
        }
        if (r > 0) JoinRings(mesh, previous, start, segments);
        previous = start;
    }
    return mesh;
}

} // namespace

MeshData PrimitiveMesh::Build(PrimitiveType type, int detail) {
    // A detail of zero or less still gives a closed shape with six sides. Box and plane take no
    // notice of it.
    const int segments = std::max(6, detail);
    switch (type) {
    case PrimitiveType::Box: return Box();
    case PrimitiveType::Plane: return Plane();
    case PrimitiveType::Sphere: return Sphere(segments);
    case PrimitiveType::Cylinder: return Cylinder(segments);
    case PrimitiveType::Cone: return Cone(segments);
    case PrimitiveType::Capsule: return Capsule(segments);
    }
    return Box();
}

// The values are rounded up so that culling does not cut off a corner: half a unit cube's diagonal
// is 0.86603, a half-unit corner in two directions is 0.70711, and the capsule reaches 0.5 + 0.5.
// A change to a shape's size must be followed here.
float PrimitiveMesh::BoundingRadius(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Box: return 0.8661f;
    case PrimitiveType::Sphere: return 0.5f;
    case PrimitiveType::Capsule: return 1.0f;
    default: return 0.7072f; // cylinder, cone and plane: a half-unit corner
    }
}

MeshData PrimitiveMesh::Box() {
    MeshData mesh;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    // Every face gets four vertices of its own, because a shared corner could hold only one normal
    // and the edges would look rounded. That makes 24 vertices and 36 indices.
    for (int a = 0; a < 3; ++a)
        for (float side : {-1.0f, 1.0f}) {
            const Vector3 n = axes[a] * side;
            const Vector3 u = axes[(a + 1) % 3] * 0.5f, v = axes[(a + 2) % 3] * 0.5f;
            const Vector3 c = n * 0.5f;
            const std::uint32_t first = AddVertex(mesh, c - u - v, n);
            AddVertex(mesh, c + u - v, n);
            AddVertex(mesh, c + u + v, n);
            AddVertex(mesh, c - u + v, n);
            AddQuad(mesh, first, first + 1, first + 2, first + 3);
        }
    return mesh;
}

MeshData PrimitiveMesh::Plane() {
    MeshData mesh;
    const Vector3 n = Vector3::up();
    const std::uint32_t first = AddVertex(mesh, {-0.5f, 0, -0.5f}, n);
    AddVertex(mesh, {0.5f, 0, -0.5f}, n);
    AddVertex(mesh, {0.5f, 0, 0.5f}, n);
    AddVertex(mesh, {-0.5f, 0, 0.5f}, n);
    AddQuad(mesh, first, first + 1, first + 2, first + 3);
    return mesh;
}

MeshData PrimitiveMesh::Sphere(int segments) {
    // Half as many bands as segments makes the steps up the sphere as wide as those round it: 16
    // segments give 8 bands of 22.5 degrees, from 9 rings.
    const int rings = std::max(4, segments / 2);
    std::vector<Ring> list;
    for (int r = 0; r <= rings; ++r) list.push_back({kPi * r / rings, 0});
    return RoundShape(segments, list);
}

MeshData PrimitiveMesh::Capsule(int segments) {
    const int half = std::max(2, segments / 4);
    std::vector<Ring> list;
    for (int r = 0; r <= half; ++r) list.push_back({kPi / 2 * r / half, -0.5f});
    // Starts at the equator again, which the loop above has already placed at -0.5. The two
    // equator rings, one unit apart, form the straight side when they are joined.
    for (int r = 0; r <= half; ++r) list.push_back({kPi / 2 + kPi / 2 * r / half, 0.5f});
    return RoundShape(segments, list);
}

MeshData PrimitiveMesh::Cylinder(int segments) {
    MeshData mesh;
    const std::uint32_t lower = static_cast<std::uint32_t>(mesh.vertices.size());
    for (float y : {-0.5f, 0.5f})
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2 * kPi * s / segments;
            // The side normals are horizontal. The caps add rim vertices of their own with
            // vertical normals, which keeps the edge sharp.
            AddVertex(mesh, Around(angle, 0.5f, y), Around(angle, 1, 0));
        }
    JoinRings(mesh, lower, lower + segments + 1, segments);
    AddCap(mesh, segments, -0.5f, -1);
    AddCap(mesh, segments, 0.5f, 1);
    return mesh;
}

MeshData PrimitiveMesh::Cone(int segments) {
    MeshData mesh;
    // The slope of a cone half as wide as it is tall; the tip gets one vertex per
    // segment so each face keeps its own normal there.
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2 * kPi * s / segments, a1 = 2 * kPi * (s + 1) / segments, mid = (a0 + a1) / 2;
        const std::uint32_t b0 =
            AddVertex(mesh, Around(a0, 0.5f, -0.5f), Vector3{std::cos(a0), 0.5f, std::sin(a0)}.normalized());
        const std::uint32_t b1 =
            AddVertex(mesh, Around(a1, 0.5f, -0.5f), Vector3{std::cos(a1), 0.5f, std::sin(a1)}.normalized());
        const std::uint32_t tip =
            AddVertex(mesh, {0, 0.5f, 0}, Vector3{std::cos(mid), 0.5f, std::sin(mid)}.normalized());
        AddTriangle(mesh, b0, b1, tip);
    }
    AddCap(mesh, segments, -0.5f, -1);
    return mesh;
}

} // namespace wt
