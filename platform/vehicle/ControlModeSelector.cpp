/*
 * Holds the steering mode in one variable shared by every selector; numbers enter through
 * SetControlMode, which checks them before Apply stores the mode.
 */
#include "ControlModeSelector.h"

#include <string>

#include "engine/Debug.h"

namespace wt {
namespace {
ControlMode gMode = ControlMode::Buttons;
} // namespace

void ControlModeSelector::Describe(TypeBuilder<ControlModeSelector>& t) {
    t.Method("SetControlMode", &ControlModeSelector::SetControlMode);
}

void ControlModeSelector::SetControlMode(int mode) {
    // The limits are the first and last ControlMode values, so a new mode needs the upper one
    // raised. The test must precede the cast.
    if (mode < 0 || mode > 3) {
        Debug::LogWarning("ControlModeSelector: control mode " + std::to_string(mode) +
                          " is not 0 (buttons), 1 (tilt), 2 (steering wheel) or 3 (joystick); keeping " +
                          std::to_string(static_cast<int>(gMode)));
        return;
    }
    Apply(static_cast<ControlMode>(mode));
}

ControlMode ControlModeSelector::CurrentMode() { return gMode; }
void ControlModeSelector::Apply(ControlMode mode) { gMode = mode; }

} // namespace wt
