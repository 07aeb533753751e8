#include "DriveInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"

namespace wt {
namespace {
constexpr float kButtonSteerRate = 4.0f; // full lock in a quarter second
constexpr float kTiltGain = 1.5f;        // a comfortable tilt reaches full lock
constexpr float kTiltDeadZone = 0.05f;
constexpr float kStickDeadZone = 0.1f;

float DeadZone(float value, float zone) {
    float size = std::fabs(value);
    if (size <= zone) return 0;
    return std::copysign((size - zone) / (1 - zone), value);
}

float Toward(float from, float to, float step) {
    if (to > from) return std::min(from + step, to);
    return std::max(from - step, to);
}
} // namespace

DriveInput DriveInput::Read(ControlMode mode, float lastSteer, float dt) {
    DriveInput in;
    in.throttle = std::clamp(Input::GetAxis("Vertical"), -1.0f, 1.0f);
    in.handbrake = std::clamp(Input::GetAxis("Brake"), 0.0f, 1.0f);
    float horizontal = std::clamp(Input::GetAxis("Horizontal"), -1.0f, 1.0f);
    switch (mode) {
    case ControlMode::Buttons: in.steer = Toward(lastSteer, horizontal, kButtonSteerRate * dt); break;
    case ControlMode::Tilt:
        in.steer = std::clamp(DeadZone(Input::GetAxis("Tilt"), kTiltDeadZone) * kTiltGain, -1.0f, 1.0f);
        break;
    case ControlMode::SteeringWheel: in.steer = horizontal; break;
    case ControlMode::Joystick:
        in.steer = DeadZone(horizontal, kStickDeadZone);
        in.throttle = DeadZone(in.throttle, kStickDeadZone);
        break;
    }
    return in;
}

} // namespace wt
