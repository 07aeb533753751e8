#include "AutopilotRoute.h"

#include "engine/GameObject.h"

namespace wt {

void AutopilotRoute::Describe(TypeBuilder<AutopilotRoute>& t) {
    t.Field("points", &AutopilotRoute::points);
    t.Field("cruiseSpeed", &AutopilotRoute::cruiseSpeed);
    t.Field("turnSpeed", &AutopilotRoute::turnSpeed);
}

Vector3 AutopilotRoute::WorldPoint(std::size_t index) const { return transform().TransformPoint(points.at(index)); }

const std::vector<Vector3>& AutopilotRoute::WorldPoints() const {
    const std::uint64_t revision = transform().chainRevision();
    if (revision != worldAt_ || points != worldFrom_) {
        world_.clear();
        for (Vector3 p : points) world_.push_back(transform().TransformPoint(p));
        worldFrom_ = points;
        worldAt_ = revision;
    }
    return world_;
}

} // namespace wt
