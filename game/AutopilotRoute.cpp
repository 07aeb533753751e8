/*
 * Turns the route's local points into world points and legs, and keeps both until the transform
 * chain or the points change. WorldPoints does all the refreshing, so it has to be called before
 * WorldLegs is read.
 */
#include "AutopilotRoute.h"

#include <cmath>
#include <cstring>

#include "engine/GameObject.h"

namespace wt {

void AutopilotRoute::Describe(TypeBuilder<AutopilotRoute>& t) {
    t.Field("points", &AutopilotRoute::points);
    t.Field("cruiseSpeed", &AutopilotRoute::cruiseSpeed);
    t.Field("turnSpeed", &AutopilotRoute::turnSpeed);
}

// Computed afresh, past the cache; an index out of range throws std::out_of_range.
Vector3 AutopilotRoute::WorldPoint(std::size_t index) const { return transform().TransformPoint(points.at(index)); }

const std::vector<Vector3>& AutopilotRoute::WorldPoints() const {
    const std::uint64_t revision = transform().chainRevision();
    // Bit for bit: the same bits transform to the same point, and it is a plain compare of memory.
    const bool same =
        points.size() == worldFrom_.size() &&
        (points.empty() || std::memcmp(points.data(), worldFrom_.data(), points.size() * sizeof(Vector3)) == 0);
    if (revision != worldAt_ || !same) {
        world_.clear();
        for (Vector3 p : points) world_.push_back(transform().TransformPoint(p));
        legs_.clear();
        // One leg fewer than points, and none for a single point. From (0, 0, 0) to (3, 0, 4) the
        // length is 5 and the heading atan2(3, 4), about 0.64; heading 0 points along +z.
        for (std::size_t k = 1; k < world_.size(); ++k) {
            const Vector3 a = world_[k - 1], b = world_[k];
            legs_.push_back({Vector3::Distance(a, b), std::atan2(b.x - a.x, b.z - a.z)});
        }
        worldFrom_ = points;
        worldAt_ = revision;
    }
    return world_;
}

} // namespace wt
