/*
 * Checks the geometry that drawing relies on, by computing properties of the results instead of
 * comparing stored meshes. Solid shapes are measured for extent, winding and normal length; the
 * view and normal matrices are tried on points whose images are easy to work out by hand. Partly
 * filled images are checked through the area of the polygon they produce, which the Area helper
 * adds up. Nothing here needs a window or a graphics context.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/ImageFill.h"
#include "render/Matrix4.h"
#include "render/PrimitiveMesh.h"

namespace wt {
namespace {

Vector3 At(const MeshData& m, std::uint32_t i) {
    return {m.vertices[i].position[0], m.vertices[i].position[1], m.vertices[i].position[2]};
}

TEST(PrimitiveMeshTest, EveryShapeFacesOutwardAndFitsItsDocumentedSize) {
    struct Case {
        PrimitiveType type;
        Vector3 half; // half the extent on each axis
    };
    // The shapes are one unit across, except that the capsule is two units high and the plane has
    // no height.
    const Case cases[] = {{PrimitiveType::Box, {0.5f, 0.5f, 0.5f}},      {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
                          {PrimitiveType::Cylinder, {0.5f, 0.5f, 0.5f}}, {PrimitiveType::Cone, {0.5f, 0.5f, 0.5f}},
                          {PrimitiveType::Capsule, {0.5f, 1, 0.5f}},     {PrimitiveType::Plane, {0.5f, 0, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kPrimitiveNames[int(c.type)]));
        const MeshData m = PrimitiveMesh::Build(c.type, 12);
        ASSERT_FALSE(m.indices.empty());
        // Starts inside out, so the first vertex replaces both bounds.
        Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
        for (const auto& v : m.vertices) {
            low = {std::min(low.x, v.position[0]), std::min(low.y, v.position[1]), std::min(low.z, v.position[2])};
            high = {std::max(high.x, v.position[0]), std::max(high.y, v.position[1]), std::max(high.z, v.position[2])};
        }
        EXPECT_NEAR(high.x, c.half.x, 1e-4);
        EXPECT_NEAR(-low.y, c.half.y, 1e-4);
        EXPECT_NEAR(high.y, c.half.y, 1e-4);
        EXPECT_NEAR(-low.z, c.half.z, 1e-2);
        // The distance from the centre to a corner of the bounding box, 0.866 for the unit box. A
        // larger radius would keep shapes that are out of view.
        const float reach = std::sqrt(c.half.x * c.half.x + c.half.y * c.half.y + c.half.z * c.half.z);
        EXPECT_LE(PrimitiveMesh::BoundingRadius(c.type), reach + 1e-3) << "culling radius no larger than needed";
        // Three indices make a triangle. Its cross product points to the side it faces, and has to
        // agree with the outward direction.
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            const Vector3 a = At(m, m.indices[t]), b = At(m, m.indices[t + 1]), d = At(m, m.indices[t + 2]);
            const Vector3 face = Vector3::Cross(b - a, d - a);
            if (face.magnitude() < 1e-7f) continue; // a pole's sliver
            // Convex shapes about their centre (the plane faces up): clockwise from outside.
            const Vector3 outward = c.type == PrimitiveType::Plane ? Vector3::up() : (a + b + d) * (1.0f / 3);
            ASSERT_GT(Vector3::Dot(face, outward), 0) << "triangle " << t / 3;
        }
        // Lighting expects normals of unit length.
        for (const auto& v : m.vertices) {
            const float n =
                std::sqrt(v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] + v.normal[2] * v.normal[2]);
            ASSERT_NEAR(n, 1, 1e-4);
        }
    }
}

TEST(Matrix4Test, ViewLooksDownTheCameraForwardAxisAndNormalsSurviveScale) {
    const Quaternion turn = Quaternion::Euler(0, 90, 0); // facing +x
    const Matrix4 view = Matrix4::View({1, 2, 3}, turn);
    // The point lies 5 units along +x from the camera at (1, 2, 3), which is straight ahead after
    // the turn, so it lands on the axis at z = -5.
    const Vector3 ahead = view.TransformPoint({6, 2, 3});
    EXPECT_NEAR(ahead.x, 0, 1e-4);
    EXPECT_NEAR(ahead.z, -5, 1e-4) << "GL looks down -z";
    const Matrix4 squashed = Matrix4::TRS({}, Quaternion::identity(), {4, 1, 1});
    const auto n = squashed.NormalMatrix();
    // A 45-degree slope's normal leans towards the unsquashed axis after scaling x by 4.
    const Vector3 slope{n[0] * 1 + n[1] * 1, n[3] * 1 + n[4] * 1, 0};
    // The ratio is compared because a common factor in the matrix does not change the direction.
    EXPECT_NEAR(slope.x / slope.y, 0.25f, 1e-4);
}

// Adds up the triangles that share the fan's first point. Fewer than three points give 0, which is
// what an empty fill must yield.
float Area(const std::vector<Vector2>& fan) {
    float area = 0;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        area += std::fabs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

TEST(ImageFillTest, ShownAreaFollowsTheFillAmountInsideTheRectangle) {
    // Off the origin and twice as wide as high, so swapped axes or a forgotten offset show. The
    // full area is 20000.
    const PixelRect r{10, 20, 200, 100};
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90, FillMethod::Radial180,
                         FillMethod::Radial360})
        for (float amount : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
            SCOPED_TRACE("method " + std::to_string(int(m)) + " amount " + std::to_string(amount));
            const std::vector<Vector2> fan = ImageFill::Fan(r, m, amount);
            for (Vector2 p : fan) {
                EXPECT_GE(p.x, r.x - 1e-3);
                EXPECT_LE(p.x, r.xMax() + 1e-3);
                EXPECT_GE(p.y, r.y - 1e-3);
                EXPECT_LE(p.y, r.yMax() + 1e-3);
            }
            // Straight fills are exact for each amount, for example 0.25 gives 5000. For the
            // radial ones the loop checks the area exactly at 0 and 1, and in between only that
            // something is shown.
            if (amount == 0 || amount == 1 || m == FillMethod::Horizontal || m == FillMethod::Vertical)
                EXPECT_NEAR(Area(fan), amount * r.width * r.height, 1) << "exact for sweeps that end on corners";
            else
                EXPECT_GT(Area(fan), 0);
        }
    // A quarter of the dial is the upper-right quarter of the rectangle (clockwise from twelve).
    EXPECT_NEAR(Area(ImageFill::Fan(r, FillMethod::Radial360, 0.25f)), 5000, 1);
    // Half of the half-circle sweep covers half of the rectangle, 10000 of 20000.
    EXPECT_NEAR(Area(ImageFill::Fan(r, FillMethod::Radial180, 0.5f)), 10000, 1);
}

} // namespace
} // namespace wt
