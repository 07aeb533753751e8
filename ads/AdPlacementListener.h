#pragma once

namespace wt {

// What the placement service implements and registers with the ad controller, to be told
// of granted rewards, closed app-open adverts and failed rewarded displays.
class AdPlacementListener {
public:
    virtual ~AdPlacementListener() = default;
    virtual void GiveReward() = 0;
    virtual void AfterInterstial() = 0;
    virtual void SetDelegateToNull_AtNoReward() = 0;
};

} // namespace wt
