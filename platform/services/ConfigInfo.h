#pragma once

#include "ServiceClock.h"

namespace wt {

enum class LastFetchStatus { Success, Failure, Pending };
// Invalid: the last fetch did not fail, or failed for a reason the service does not name.
enum class FetchFailureReason { Invalid, Throttled, Error };

// What the remote-configuration service knows of its last fetch.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    ServiceClock::TimePoint throttledEndTime{};
    ServiceClock::TimePoint fetchTime{}; // of the last successful fetch
};

} // namespace wt
