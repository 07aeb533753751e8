/*
 * Turns an object every frame by multiplying its local rotation by a cached quaternion, which is
 * rebuilt only when the angle or the axis differs from the last one used.
 */
#include "RotateFans.h"

#include <bit>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace wt {

void RotateFans::Describe(TypeBuilder<RotateFans>& t) {
    t.Field("rotationSpeed", &RotateFans::rotationSpeed);
    t.Field("rotationAxis", &RotateFans::rotationAxis);
}

void RotateFans::Update() {
    // At 100 degrees per second, a frame of 0.02 s turns 2 degrees.
    const float degrees = rotationSpeed * Time::deltaTime();
    // Bit for bit, so that -0 and 0 keep their own turns.
    if (std::bit_cast<std::uint32_t>(degrees) != std::bit_cast<std::uint32_t>(turnDegrees_) ||
        rotationAxis != turnAxis_) {
        Vector3 axis;
        switch (rotationAxis) {
        case RotationAxis::X: axis = Vector3::right(); break;
        case RotationAxis::y: axis = Vector3::up(); break;
        case RotationAxis::Z: axis = Vector3::forward(); break;
        // Leaves before the cached values are written, so they still describe turn_.
        default: return; // not an axis: no turn
        }
        turn_ = Quaternion::AngleAxis(degrees, axis);
        turnDegrees_ = degrees;
        turnAxis_ = rotationAxis;
    }
    transform().SetLocalRotation(transform().localRotation() * turn_);
}

} // namespace wt
