#pragma once

#include <stdexcept>
#include <string>

namespace wt {

// An analytics service refused a call, as the phone SDKs report it: by throwing.
class AnalyticsError : public std::runtime_error {
public:
    explicit AnalyticsError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace wt
