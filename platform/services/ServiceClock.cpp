/*
 * Turns the engine's running time into calendar time and prints it as UTC text.
 */
#include "ServiceClock.h"

#include <ctime>

#include "engine/Engine.h"

namespace wt {

ServiceClock::TimePoint ServiceClock::Now() {
    // Set once, on the first call, so a later change of the system clock does not shift the
    // result.
    static const TimePoint start = std::chrono::system_clock::now();
    // Without an engine the start moment itself is returned.
    double elapsed = Engine::exists() ? Engine::current().time().realtimeSinceStartup : 0.0;
    return start +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(elapsed));
}

std::string ServiceClock::Format(TimePoint time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

} // namespace wt
