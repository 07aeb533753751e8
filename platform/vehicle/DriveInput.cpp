#include "DriveInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"

namespace wt {
namespace {
constexpr float kTiltGain = 1.5f; // a comfortable tilt reaches full lock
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

// Away from zero on the target's side: the value grows; anything else brings it back.
bool Growing(float current, float target) {
    return target != 0 && std::fabs(target) > std::fabs(current) && (current == 0 || (current > 0) == (target > 0));
}
} // namespace

float DriveInput::RampSteer(float current, float target, float dt) {
    if (!Growing(current, target)) {
        // Returning stops at the centre; a turn the other way ramps in from there.
        const float back = Toward(current, target * current > 0 ? target : 0, dt / kSteerReturnSeconds);
        if (back != 0 || target == 0) return back;
        current = 0;
    }
    const float tap = std::copysign(std::min(kTapSteer, std::fabs(target)), target);
    if (std::fabs(current) < kTapSteer) current = tap;
    return Toward(current, target, dt * (1 - kTapSteer) / kSteerRampSeconds);
}

float DriveInput::Follow(float current, float target, float dt) {
    // Full lock is what a held key gives in every mode: it comes at the buttons' pace.
    if (std::fabs(target) == 1) return RampSteer(current, target, dt);
    return Toward(current, target, dt / kSteerReturnSeconds);
}

float DriveInput::EasePedal(float current, float target, float dt) {
    const float seconds = Growing(current, target) ? kPedalSeconds : kPedalSeconds / 2;
    return Toward(current, target, dt / seconds);
}

DriveInput DriveInput::Read(ControlMode mode, const DriveInput& last, float dt) {
    DriveInput in;
    float throttle = std::clamp(Input::GetAxis("Vertical"), -1.0f, 1.0f);
    const float brake = std::clamp(Input::GetAxis("Brake"), 0.0f, 1.0f);
    float horizontal = std::clamp(Input::GetAxis("Horizontal"), -1.0f, 1.0f);
    switch (mode) {
    case ControlMode::Buttons: in.steer = RampSteer(last.steer, horizontal, dt); break;
    case ControlMode::Tilt: {
        // The keys still steer on top of the tilt.
        const float tilt = DeadZone(Input::GetAxis("Tilt"), kTiltDeadZone) * kTiltGain;
        in.steer = Follow(last.steer, std::clamp(tilt + horizontal, -1.0f, 1.0f), dt);
        break;
    }
    case ControlMode::SteeringWheel: in.steer = Follow(last.steer, horizontal, dt); break;
    case ControlMode::Joystick:
        in.steer = Follow(last.steer, DeadZone(horizontal, kStickDeadZone), dt);
        throttle = DeadZone(throttle, kStickDeadZone);
        break;
    }
    in.throttle = EasePedal(last.throttle, throttle, dt);
    in.handbrake = EasePedal(last.handbrake, brake, dt);
    return in;
}

} // namespace wt
