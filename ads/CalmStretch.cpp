/*
 * Judges from the player vehicle's rotation and turn rate whether the road is level and straight.
 * The overloads narrow from the active vehicle to plain values, so the last can be used without a
 * vehicle.
 */
#include "CalmStretch.h"

#include <cmath>
#include <numbers>

#include "vehicle/ActiveVehicleRegistry.h"
#include "vehicle/VehicleController.h"

namespace wt {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180;

} // namespace

bool CalmStretch::Now() {
    const VehicleController* vehicle = ActiveVehicleRegistry::activePlayerVehicle();
    return !vehicle || Holds(*vehicle);
}

bool CalmStretch::Holds(const VehicleController& vehicle) {
    if (!vehicle.canControl) return false;
    const Rigidbody* body = vehicle.rigidbody();
    return body && Holds(body->rotation(), body->angularVelocity());
}

bool CalmStretch::Holds(Quaternion rotation, Vector3 angularVelocity) {
    // The y part of a unit vector is the sine of its tilt: 4 degrees gives about 0.070, so a
    // 5-degree climb, at 0.087, fails.
    const float maxRise = std::sin(kMaxSlopeDegrees * kRadians);
    const Vector3 forward = rotation * Vector3::forward();
    const Vector3 right = rotation * Vector3::right();
    const bool level = std::fabs(forward.y) <= maxRise && std::fabs(right.y) <= maxRise;
    const bool straight = std::fabs(angularVelocity.y) <= kMaxTurnDegreesPerSecond * kRadians;
    return level && straight;
}

} // namespace wt
