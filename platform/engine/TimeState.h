#pragma once

#include <cstdint>

namespace wt {

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    std::uint64_t frameCount = 0;
};

} // namespace wt
