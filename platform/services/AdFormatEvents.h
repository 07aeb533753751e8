#pragma once

#include <string>

#include "AdError.h"
#include "AdInfo.h"
#include "AdReward.h"
#include "engine/Event.h"

namespace wt {

// The notifications of one advert format, each with the ad unit id. Raised on the main thread.
struct AdFormatEvents {
    Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    Event<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
    Event<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
    Event<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
    Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
};

} // namespace wt
