#pragma once

#include <cstdint>

namespace wt {

// The current engine's clock. Game time stops while the time scale is 0; headless,
// unscaled time is simulated too (one fixed frame time per frame), never the wall clock.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double time();
    static double unscaledTime();
    // Runs on while the app is in the background; outside services and their screens use it.
    static double realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();
};

} // namespace wt
