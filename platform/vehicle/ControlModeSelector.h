#pragma once

#include "ControlMode.h"
#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The settings' handle on how every vehicle reads the player's input. The mode is the
// package's one setting, shared by all vehicles and kept across scene loads.
class ControlModeSelector : public Component {
public:
    static void Describe(TypeBuilder<ControlModeSelector>& t);

    // 0 buttons, 1 tilt, 2 steering wheel, 3 joystick; any other value is logged and ignored.
    void SetControlMode(int mode);

    static ControlMode CurrentMode();
    static void Apply(ControlMode mode);
};

} // namespace wt
