#include "GlanceHistory.h"

namespace wt {

void GlanceHistory::Add(const ScreenGlance& glance) {
    glances_.push_back(glance);
    // Keep one glance at or past the horizon, so that a look that far back still finds it.
    while (glances_.size() > 1 && glances_[1].time <= glance.time - kKeepSeconds) glances_.pop_front();
}

const ScreenGlance* GlanceHistory::At(double time) const {
    for (auto it = glances_.rbegin(); it != glances_.rend(); ++it)
        if (it->time <= time + 1e-6) return &*it;
    return nullptr;
}

} // namespace wt
