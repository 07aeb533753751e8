#pragma once

#include <cstdint>

namespace wt {

// What a successful review-flow request hands back: the token that lets the app launch
// that one flow. Only the service that issued it can read it.
struct ReviewInfo {
    std::uint64_t token = 0;
};

} // namespace wt
