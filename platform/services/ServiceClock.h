#pragma once

#include <chrono>
#include <string>

namespace wt {

// The date and time the sandboxes stamp their records with. It follows the device's
// clock, which headless is simulated: the wall-clock moment of the first reading plus the
// running engine's realtimeSinceStartup (which runs on while the app is in the background).
class ServiceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // "2025-12-29 23:15:02 UTC"
    static std::string Format(TimePoint time);
};

} // namespace wt
