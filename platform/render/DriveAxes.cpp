/*
 * Sums the input sources per axis, limits the mixed sums to -1..1, and passes on only values that
 * differ from the last one written.
 */
#include "DriveAxes.h"

#include <algorithm>

#include "engine/Input.h"

namespace wt {

void DriveAxes::Apply(Input& input, const KeyboardDrive::Axes& keys, const DrivingControls::Axes& screen,
                      const GamepadDrive::Axes& pad) {
    const bool tilt = DrivingControls::mode() == 1;
    const float stick = tilt ? 0 : pad.horizontal;
    Write(input, "Horizontal", std::clamp(keys.horizontal + screen.horizontal + stick, -1.0f, 1.0f));
    Write(input, "Vertical", std::clamp(keys.vertical + screen.vertical + pad.vertical, -1.0f, 1.0f));
    Write(input, "Brake", keys.brake);
    Write(input, "Tilt", std::clamp(screen.tilt + (tilt ? pad.horizontal : 0), -1.0f, 1.0f));
}

void DriveAxes::Write(Input& input, const char* axis, float value) {
    auto it = written_.find(axis);
    // An axis not yet written counts as 0, so idle controls write nothing at first, while
    // releasing a key writes one 0.
    const float before = it == written_.end() ? 0.0f : it->second;
    if (value == before) return;
    written_[axis] = value;
    input.SetAxis(axis, value);
}

} // namespace wt
