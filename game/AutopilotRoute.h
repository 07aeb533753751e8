#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector3.h"

namespace wt {

// The line a good driver takes through a course, start to finish, for the autopilot.
// Points are in the object's own space, so the route moves with its level.
class AutopilotRoute : public Component {
public:
    std::vector<Vector3> points;
    float cruiseSpeed = 45; // km/h on the straights
    float turnSpeed = 20;   // km/h through the sharpest bends

    static void Describe(TypeBuilder<AutopilotRoute>& t);

    Vector3 WorldPoint(std::size_t index) const;
    // Every point in world space, kept while the route's transform chain and its points stand
    // still: the autopilot reads dozens of them every frame.
    const std::vector<Vector3>& WorldPoints() const;
    // The legs between the world points as WorldPoints last gave them: leg k runs from point k
    // to point k + 1.
    struct Leg {
        float length;  // Vector3::Distance of its ends
        float heading; // radians, atan2 of its x and z run
    };
    const std::vector<Leg>& WorldLegs() const { return legs_; }
    std::size_t size() const { return points.size(); }

private:
    mutable std::vector<Vector3> world_;
    mutable std::vector<Leg> legs_;
    mutable std::vector<Vector3> worldFrom_; // the points world_ was made from
    mutable std::uint64_t worldAt_ = 0;      // the chain revision it was made at
};

} // namespace wt
