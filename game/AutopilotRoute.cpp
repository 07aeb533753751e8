#include "AutopilotRoute.h"

#include "engine/GameObject.h"

namespace wt {

void AutopilotRoute::Describe(TypeBuilder<AutopilotRoute>& t) {
    t.Field("points", &AutopilotRoute::points);
    t.Field("cruiseSpeed", &AutopilotRoute::cruiseSpeed);
    t.Field("turnSpeed", &AutopilotRoute::turnSpeed);
}

Vector3 AutopilotRoute::WorldPoint(std::size_t index) const { return transform().TransformPoint(points.at(index)); }

} // namespace wt
