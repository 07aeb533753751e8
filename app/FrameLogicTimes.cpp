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
    micros_.push_back(std::chrono::duration<float, std::micro>(spent).count());
}

double FrameLogicTimes::PercentileMicros(double share) const {
    if (micros_.empty()) return 0;
    std::vector<float> sorted = micros_;
    // Nearest rank: the smallest time that covers the share of frames.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    const std::size_t index = std::clamp<std::size_t>(rank, 1, sorted.size()) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index];
}

void FrameLogicTimes::Print(std::ostream& out) const {
    if (micros_.empty()) return; // a window's or the driver's frames are not timed
    out << std::fixed << std::setprecision(1) << "frame_logic_us_median: " << PercentileMicros(0.5) << "\n"
        << "frame_logic_us_p99: " << PercentileMicros(0.99) << "\n";
    out.unsetf(std::ios::fixed);
}

} // namespace wt
