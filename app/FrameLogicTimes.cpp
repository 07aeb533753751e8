#include "FrameLogicTimes.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

#include "render/DrawClock.h"

namespace wt {

void FrameLogicTimes::BeginFrame() {
    drawnBefore_ = DrawClock::total();
    start_ = std::chrono::steady_clock::now();
}

void FrameLogicTimes::EndFrame() {
    const auto spent = (std::chrono::steady_clock::now() - start_) - (DrawClock::total() - drawnBefore_);
    const double micros = std::max(0.0, std::chrono::duration<double, std::micro>(spent).count());
    if (counts_.empty()) counts_.assign(kSteps, 0);
    ++frames_;
    longestMicros_ = std::max(longestMicros_, micros);
    const auto step = static_cast<std::size_t>(micros / kStepMicros);
    if (step < kSteps)
        ++counts_[step];
    else
        ++beyond_;
}

double FrameLogicTimes::PercentileMicros(double share) const {
    if (frames_ == 0) return 0;
    // Nearest rank: the smallest time that covers the share of frames.
    const auto rank = std::clamp<std::uint64_t>(
        static_cast<std::uint64_t>(std::ceil(share * static_cast<double>(frames_))), 1, frames_);
    std::uint64_t covered = 0;
    for (std::size_t step = 0; step < kSteps; ++step) {
        covered += counts_[step];
        if (covered >= rank) return std::min(longestMicros_, (static_cast<double>(step) + 1) * kStepMicros);
    }
    return longestMicros_; // among the frames beyond the steps: the longest bounds them
}

void FrameLogicTimes::Print(std::ostream& out) const {
    if (frames_ == 0) return; // a window's or the driver's frames are not timed
    out << std::fixed << std::setprecision(1) << "frame_logic_us_median: " << PercentileMicros(0.5) << "\n"
        << "frame_logic_us_p99: " << PercentileMicros(0.99) << "\n";
    out.unsetf(std::ios::fixed);
}

} // namespace wt
