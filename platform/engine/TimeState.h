#pragma once

#include <cstdint>

namespace wt {

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    // The device's clock: it runs on while the app is in the background, when the game's
    // clocks (time, unscaledTime) stand still.
    double realtimeSinceStartup = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    std::uint64_t frameCount = 0;
};

} // namespace wt
