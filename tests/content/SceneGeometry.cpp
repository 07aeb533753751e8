/*
 * Turns drawn objects into oriented boxes and answers questions about them: where a ray enters
 * one, how much of a frame they fill, where their common centre lies. DrawnBoxes makes the boxes
 * that the ray, cover and centre functions take. The camera functions share one projection: a
 * point goes into eye space, then is scaled so that the frame spans -1 to 1 on both axes.
 * GroundHit works on the terrain alone.
 */
#include "SceneGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "render/Matrix4.h"
#include "render/MeshRenderer.h"
#include "render/Terrain.h"

namespace wt::geometry {
namespace {

constexpr float kPi = 3.14159265f;

// Climbs from `o` towards `root` and fails at the first inactive object on the way. The active
// flag of `root` itself is not read.
bool ActiveBelow(const GameObject& o, const GameObject& root) {
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (p == &root) return true; // the subject itself shows while its shot runs
        if (!p->activeSelf()) return false;
    }
    return true;
}

// Half extents of each primitive in its own space at scale 1.
Vector3 PrimitiveHalf(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Capsule: return {0.5f, 1.0f, 0.5f};
    case PrimitiveType::Plane: return {0.5f, 0.01f, 0.5f};
    default: return {0.5f, 0.5f, 0.5f};
    }
}

std::array<Vector3, 8> Corners(const Box& b) {
    std::array<Vector3, 8> out;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the sign on each axis: i = 5 (binary 101) gives +x, -y, +z.
        Vector3 local{(i & 1) ? b.half.x : -b.half.x, (i & 2) ? b.half.y : -b.half.y, (i & 4) ? b.half.z : -b.half.z};
        out[i] = b.centre + b.rotation * local;
    }
    return out;
}

// Eye space: x right, y up, looking down -z.
Vector3 Eye(const Pose& camera, Vector3 world) {
    return Matrix4::View(camera.position, camera.rotation).TransformPoint(world);
}

} // namespace

std::vector<Box> DrawnBoxes(const GameObject& root) {
    std::vector<Box> out;
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) {
        const GameObject& o = r->gameObject();
        if (!ActiveBelow(o, root)) continue;
        Vector3 half = PrimitiveHalf(r->mesh), scale = o.transform().lossyScale();
        // fabs matters for mirrored objects: a negative scale would give negative half extents,
        // and the tests in RayHits would then fail.
        out.push_back({o.transform().position(),
                       o.transform().rotation(),
                       {half.x * std::fabs(scale.x), half.y * std::fabs(scale.y), half.z * std::fabs(scale.z)},
                       &o});
    }
    return out;
}

// Clips the ray against the three pairs of faces in the box's own space, keeping the stretch
// [near, far] that lies inside all pairs so far. A ray from z = -10 along +z towards a box of half
// extent 1 at the origin gets t1 = 9, t2 = 11 and returns 9. An origin inside the box returns 0,
// and a box behind gives a negative far, so nothing. The result is a distance only if `direction`
// has length 1.
std::optional<float> RayHits(const Box& box, Vector3 origin, Vector3 direction) {
    const Quaternion inverse = box.rotation.inverse();
    const Vector3 o = inverse * (origin - box.centre), d = inverse * direction;
    float near = 0, far = std::numeric_limits<float>::max();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, hs[3] = {box.half.x, box.half.y, box.half.z};
    for (int a = 0; a < 3; ++a) {
        // Parallel to this pair of faces, the division below would be meaningless: the ray misses
        // unless its origin already lies between them.
        if (std::fabs(ds[a]) < 1e-9f) {
            if (std::fabs(os[a]) > hs[a]) return std::nullopt;
            continue;
        }
        float t1 = (-hs[a] - os[a]) / ds[a], t2 = (hs[a] - os[a]) / ds[a];
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return std::nullopt;
    }
    return near;
}

bool InView(Vector3 point, const Pose& camera, float fovY, float aspect) {
    const Vector3 e = Eye(camera, point);
    // Points in front have negative z here. The small margin also keeps the division by -e.z away
    // from zero.
    if (e.z >= -0.05f) return false;
    // fovY is the full vertical angle in degrees; dividing by 360 rather than 180 halves it. At 90
    // degrees f is 1, so a point 10 ahead and 10 up lands exactly on the upper edge.
    const float f = 1 / std::tan(fovY * kPi / 360);
    const float x = f / aspect * e.x / -e.z, y = f * e.y / -e.z;
    return std::fabs(x) <= 1 && std::fabs(y) <= 1;
}

// Measures one rectangle around all boxes together, so gaps between them count as covered. The
// frame is 2 by 2, hence the division by 4: bounds from -0.5 to 0.5 both ways cover 1 * 1 / 4 =
// 0.25. Boxes wholly off one side clamp to a single edge and cover 0.
float ScreenCover(const std::vector<Box>& boxes, const Pose& camera, float fovY, float aspect) {
    const float f = 1 / std::tan(fovY * kPi / 360);
    float minX = 1, maxX = -1, minY = 1, maxY = -1;
    bool any = false;
    for (const Box& b : boxes)
        for (const Vector3& c : Corners(b)) {
            const Vector3 e = Eye(camera, c);
            if (e.z >= -0.05f) continue; // a corner behind the camera: the rest still bound it
            const float x = std::clamp(f / aspect * e.x / -e.z, -1.0f, 1.0f),
                        y = std::clamp(f * e.y / -e.z, -1.0f, 1.0f);
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            any = true;
        }
    return any ? (maxX - minX) * (maxY - minY) / 4 : 0;
}

Vector3 Centre(const std::vector<Box>& boxes) {
    // The limits start inverted so that the first corner sets both. With no boxes they cancel out
    // and the result is the origin.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const Box& b : boxes)
        for (const Vector3& c : Corners(b)) {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
        }
    return (lo + hi) * 0.5f;
}

// Samples the segment in steps of about 0.5 and returns the distance of the first sample under the
// ground, not the exact crossing. A length of 3.2 gives 6 steps of about 0.53. `from` is not
// tested itself, and a segment shorter than 0.5 is tested at its end alone.
std::optional<float> GroundHit(const Terrain& terrain, Vector3 from, Vector3 to) {
    const float length = Vector3::Distance(from, to);
    const int steps = std::max(1, static_cast<int>(length / 0.5f));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const Vector3 p = Vector3::Lerp(from, to, t);
        if (p.y < terrain.SampleHeight(p.x, p.z)) return t * length;
    }
    return std::nullopt;
}

} // namespace wt::geometry
