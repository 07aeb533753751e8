/*
 * Derives the drive axes from the keys held at the moment of the call.
 */
#include "KeyboardDrive.h"

namespace wt {

KeyboardDrive::Axes KeyboardDrive::axes() const {
    Axes a;
    // Opposite directions cancel: "D" and "Left" together give 1 - 1 = 0.
    a.horizontal = (Any("Right", "D") ? 1.0f : 0.0f) - (Any("Left", "A") ? 1.0f : 0.0f);
    a.vertical = (Any("Up", "W") ? 1.0f : 0.0f) - (Any("Down", "S") ? 1.0f : 0.0f);
    a.brake = held_.count("Left Shift") || held_.count("Right Shift") || held_.count("Space") ? 1.0f : 0.0f;
    return a;
}

} // namespace wt
