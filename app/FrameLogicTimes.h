#pragma once

#include <chrono>
#include <ostream>
#include <vector>

namespace wt {

// Wall time of game logic and physics in each frame of a headless run, the drawing
// of photos left out, for the run summary.
class FrameLogicTimes {
public:
    void BeginFrame();
    void EndFrame();

    // Microseconds at or below which the given share of frames lies (0 without frames).
    double PercentileMicros(double share) const;
    // "frame_logic_us_median" and "frame_logic_us_p99" lines; nothing without frames.
    void Print(std::ostream& out) const;

private:
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::duration drawnBefore_{};
    std::vector<float> micros_;
};

} // namespace wt
