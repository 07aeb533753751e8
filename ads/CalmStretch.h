#pragma once

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace wt {

class VehicleController;

// Whether the player is on a stretch where an advert's countdown does not take their eyes
// off a hard bit of track: level (no climb, no descent, no bank) and straight (not turning).
class CalmStretch {
public:
    static constexpr float kMaxSlopeDegrees = 4;
    static constexpr float kMaxTurnDegreesPerSecond = 8;

    // The player's vehicle now: calm when there is none; never while the player has no control.
    static bool Now();
    static bool Holds(const VehicleController& vehicle);
    static bool Holds(Quaternion rotation, Vector3 angularVelocity);
};

} // namespace wt
