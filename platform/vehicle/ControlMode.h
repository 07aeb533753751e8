#pragma once

namespace wt {

// How the player steers, as stored in the game's settings (the number is the stored value).
enum class ControlMode { Buttons = 0, Tilt = 1, SteeringWheel = 2, Joystick = 3 };

} // namespace wt
