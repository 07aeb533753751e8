/*
 * Collects overlapping pairs during a step through Observe, then EndStep compares them with the
 * previous step's pairs and appends the differences as events.
 */
#include "TriggerTracker.h"

#include <algorithm>

#include "Collider.h"

namespace wt {

void TriggerTracker::Observe(Collider& trigger, Collider& other) {
    current_.push_back({trigger.id(), other.id(), &trigger, &other});
}

void TriggerTracker::EndStep(std::vector<TriggerEvent>& out) {
    // Sorting puts repeated observations of a pair side by side, so unique leaves one.
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    // Both lists are sorted: one merge walk finds the new and the ended pairs.
    auto now = current_.begin();
    auto before = previous_.begin();
    while (now != current_.end() || before != previous_.end()) {
        // Going from {(1,2), (1,5)} to {(1,2), (1,3)} skips the shared pair, enters (1,3), then
        // exits (1,5).
        if (before == previous_.end() || (now != current_.end() && *now < *before)) {
            out.push_back({now->trigger, now->other, true});
            ++now;
        } else if (now == current_.end() || *before < *now) {
            out.push_back({before->trigger, before->other, false});
            ++before;
        } else {
            ++now;
            ++before;
        }
    }
    previous_.swap(current_);
    current_.clear();
}

// Pairs hold plain pointers, so this must run before the collider dies, or EndStep would use a
// dangling one.
void TriggerTracker::Forget(const Collider& collider) {
    auto involves = [&](const Pair& p) { return p.trigger == &collider || p.other == &collider; };
    previous_.erase(std::remove_if(previous_.begin(), previous_.end(), involves), previous_.end());
    current_.erase(std::remove_if(current_.begin(), current_.end(), involves), current_.end());
}

void TriggerTracker::Clear() {
    previous_.clear();
    current_.clear();
}

} // namespace wt
