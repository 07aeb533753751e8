#pragma once

#include "ControlMode.h"

namespace wt {

// What the driver asks of the vehicle in one step, read from the shared input axes:
// "Vertical" (throttle, -1..1; below 0 brakes, then reverses), "Horizontal" (steer,
// -1 left .. 1 right), "Brake" (hand brake, 0..1) and "Tilt" (device tilt, -1..1).
// The window, the on-screen controls, a game controller and the autopilot all write
// these axes.
struct DriveInput {
    float throttle = 0;
    float steer = 0;
    float handbrake = 0;

    // last is the previous step's input. Pedals are eased in every mode (keys and
    // on-screen pedals are all or nothing); button steering ramps in and springs back.
    static DriveInput Read(ControlMode mode, const DriveInput& last, float dt);

    // One step of button steering toward target: a tap turns a little at once, holding
    // reaches full lock in kSteerRampSeconds, letting go (or turning back) is faster.
    static float RampSteer(float current, float target, float dt);
    // One step of analogue steering (a wheel, a stick, a tilt) toward target: it follows
    // the hand no faster than the wheels swing back, and full lock (a key held in
    // these modes too) comes at the buttons' pace.
    static float Follow(float current, float target, float dt);
    // One step of a pedal toward target: pressed in kPedalSeconds, let go in half that.
    static float EasePedal(float current, float target, float dt);

    static constexpr float kTapSteer = 0.12f;
    static constexpr float kSteerRampSeconds = 0.35f;   // from the tap's share to full lock
    static constexpr float kSteerReturnSeconds = 0.14f; // full lock back to centre
    static constexpr float kPedalSeconds = 0.2f;
};

} // namespace wt
