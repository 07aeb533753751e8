#pragma once

#include <deque>

#include "ScreenGlance.h"

namespace wt {

// The player's short memory of the screen: a person acts on what was seen a reaction
// time ago, and judges a turn from how the arrow moved since.
class GlanceHistory {
public:
    static constexpr double kKeepSeconds = 1.5;

    // Glances come in time order; ones older than kKeepSeconds before it are forgotten.
    void Add(const ScreenGlance& glance);
    void Clear() { glances_.clear(); }
    // The last glance taken at or before `time` (within a frame clock's rounding); null when none is that old.
    const ScreenGlance* At(double time) const;

private:
    std::deque<ScreenGlance> glances_;
};

} // namespace wt
