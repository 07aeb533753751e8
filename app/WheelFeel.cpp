#include "WheelFeel.h"

#include <algorithm>
#include <cmath>

namespace wt {

void WheelFeel::Step(int key, double dt) {
    const float step = static_cast<float>(dt);
    if (key == 0 || (position_ != 0 && (position_ > 0) != (key > 0))) {
        // Let go, or the other key: back toward the middle first.
        const float back = step / static_cast<float>(kReturnSeconds);
        position_ = position_ > 0 ? std::max(0.0f, position_ - back) : std::min(0.0f, position_ + back);
        return;
    }
    float size = std::max(std::fabs(position_), kTap);
    size = std::min(1.0f, size + step * (1 - kTap) / static_cast<float>(kRampSeconds));
    position_ = key > 0 ? size : -size;
}

int WheelFeel::KeyFor(float wanted) const {
    if (std::fabs(wanted) < kTap / 2) return 0;
    const int side = wanted > 0 ? 1 : -1;
    // Full lock: hold. Short of it on its side (or on the other side): hold; past it: let go.
    return std::fabs(wanted) >= 1 || position_ * side < std::fabs(wanted) - kSlack ? side : 0;
}

} // namespace wt
