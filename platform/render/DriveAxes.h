#pragma once

#include <map>
#include <string>

#include "DrivingControls.h"
#include "GamepadDrive.h"
#include "KeyboardDrive.h"

namespace wt {

class Input;

// Puts the keyboard, the on-screen controls and a game controller together into the
// drive axes ("Horizontal", "Vertical", "Brake", "Tilt"); in tilt mode the controller's
// stick tilts. An axis is written only when the
// player's hands changed it, so the autopilot's or the driver's values stand until
// the player touches the controls.
class DriveAxes {
public:
    void Apply(Input& input, const KeyboardDrive::Axes& keys, const DrivingControls::Axes& screen,
               const GamepadDrive::Axes& pad = {});

private:
    void Write(Input& input, const char* axis, float value);

    std::map<std::string, float> written_;
};

} // namespace wt
