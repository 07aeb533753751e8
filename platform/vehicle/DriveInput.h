#pragma once

#include "ControlMode.h"

namespace wt {

// What the driver asks of the vehicle in one step, read from the shared input axes:
// "Vertical" (throttle, -1..1; below 0 brakes, then reverses), "Horizontal" (steer,
// -1 left .. 1 right), "Brake" (hand brake, 0..1) and "Tilt" (device tilt, -1..1).
// The window, the on-screen controls and the autopilot all write these axes.
struct DriveInput {
    float throttle = 0;
    float steer = 0;
    float handbrake = 0;

    // lastSteer is the previous step's steer: on-screen buttons are all or nothing, so
    // their steer eases toward the pressed side instead of jumping.
    static DriveInput Read(ControlMode mode, float lastSteer, float dt);
};

} // namespace wt
