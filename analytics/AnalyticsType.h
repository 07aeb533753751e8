#pragma once

namespace wt {

// Which service receives the ad events of the analytics manager.
enum class AnalyticsType {
    ENGINE = 0,  // format counts to the engine's own analytics
    BACKEND = 1, // impression revenue to the analytics backend
    SOCIAL = 2,  // nothing sent, nothing logged
    NONE = 3,    // nothing sent; "No analytics sent" logged
};

} // namespace wt
