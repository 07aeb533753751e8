#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace wt {

// Wall time of game logic and physics in each frame of a headless run, the drawing
// of photos left out, for the run summary. Counted in tenth-of-a-microsecond steps up to
// 10 ms, so an endless run costs the same memory as a short one.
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
    static constexpr double kStepMicros = 0.1;
    static constexpr std::size_t kSteps = 100000;

    std::vector<std::uint32_t> counts_; // frames per step, made at the first frame
    std::uint64_t frames_ = 0;
    std::uint64_t beyond_ = 0; // frames over the last step
    double longestMicros_ = 0;
};

} // namespace wt
