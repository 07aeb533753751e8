#pragma once

#include <string>

namespace wt {

// What a rewarded advert's reward event carries.
struct AdReward {
    std::string Label;
    int Amount = 0;
};

} // namespace wt
