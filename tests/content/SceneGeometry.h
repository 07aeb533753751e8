#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace wt {

class MeshRenderer;
class Terrain;

// Where authored shapes stand in the world, for the content checks: drawn shapes as
// boxes in their own space, the ground, and what a camera sees.
namespace geometry {

struct Box {
    Vector3 centre; // world
    Quaternion rotation;
    Vector3 half; // half extents along the box's own axes
    const GameObject* owner = nullptr;
};

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// The drawn shapes under root that are active below it, each as a box.
std::vector<Box> DrawnBoxes(const GameObject& root);
// Distance along the ray to where it enters the box, or nothing.
std::optional<float> RayHits(const Box& box, Vector3 origin, Vector3 direction);
// The share of a width x height frame that the boxes' projected bounds cover (0 when behind).
float ScreenCover(const std::vector<Box>& boxes, const Pose& camera, float fovY, float aspect);
// Whether a point projects inside the frame, in front of the camera.
bool InView(Vector3 point, const Pose& camera, float fovY, float aspect);
Vector3 Centre(const std::vector<Box>& boxes);
// The first ground crossing on the segment, as a distance from `from`, or nothing.
std::optional<float> GroundHit(const Terrain& terrain, Vector3 from, Vector3 to);

} // namespace geometry
} // namespace wt
