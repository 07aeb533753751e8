#pragma once

#include <vector>

#include "Subscription.h"

namespace wt {

// The subscriptions of one handler that a sequence may add more than once: each
// add runs once more per raise, Drop takes away the newest, Reset all of them.
class Subscriptions {
public:
    void Add(Subscription subscription) { held_.push_back(std::move(subscription)); }
    void Drop() {
        if (!held_.empty()) held_.pop_back();
    }
    void Reset() { held_.clear(); }

private:
    std::vector<Subscription> held_;
};

} // namespace wt
