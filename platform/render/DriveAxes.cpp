#include "DriveAxes.h"

#include <algorithm>

#include "engine/Input.h"

namespace wt {

void DriveAxes::Apply(Input& input, const KeyboardDrive::Axes& keys, const DrivingControls::Axes& screen) {
    Write(input, "Horizontal", std::clamp(keys.horizontal + screen.horizontal, -1.0f, 1.0f));
    Write(input, "Vertical", std::clamp(keys.vertical + screen.vertical, -1.0f, 1.0f));
    Write(input, "Brake", keys.brake);
    Write(input, "Tilt", screen.tilt);
}

void DriveAxes::Write(Input& input, const char* axis, float value) {
    auto it = written_.find(axis);
    const float before = it == written_.end() ? 0.0f : it->second;
    if (value == before) return;
    written_[axis] = value;
    input.SetAxis(axis, value);
}

} // namespace wt
