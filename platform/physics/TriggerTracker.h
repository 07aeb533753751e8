#pragma once

#include <cstdint>
#include <vector>

#include "TriggerEvent.h"

namespace wt {

class Collider;

// Remembers which (trigger, collider) pairs overlap and turns each step's observations
// into enter and exit events. Pairs are ordered by the colliders' creation ids, so the
// events come out in the same order on every run.
class TriggerTracker {
public:
    void Observe(Collider& trigger, Collider& other);
    // Compares this step's observations with the last step's and appends the changes.
    void EndStep(std::vector<TriggerEvent>& out);
    // A collider that left the world: its pairs end without an exit.
    void Forget(const Collider& collider);
    void Clear();
    std::size_t overlapCount() const { return previous_.size(); }

private:
    struct Pair {
        std::uint64_t triggerId;
        std::uint64_t otherId;
        Collider* trigger;
        Collider* other;
        bool operator<(const Pair& o) const {
            return triggerId != o.triggerId ? triggerId < o.triggerId : otherId < o.otherId;
        }
        bool operator==(const Pair& o) const { return triggerId == o.triggerId && otherId == o.otherId; }
    };

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
};

} // namespace wt
