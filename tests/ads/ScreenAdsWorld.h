/*
 * Gives advert tests a network they can switch while running, plus ways to create checkers and
 * count their alerts and log lines. The constructor installs the network as a service, and later
 * changes reach it through the pointer kept here.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "PlacementWorld.h"
#include "ads/InternetAvailabilityTestScript.h"
#include "services/SandboxNetworkReachability.h"

namespace wt {

// A placement world on a steerable network (online at first), with helpers for the
// connectivity checkers that screens carry.
class ScreenAdsWorld : public PlacementWorld {
protected:
    ScreenAdsWorld() {
        network = std::make_shared<SandboxNetworkReachability>();
        // Set before installing, so nothing can read another state first.
        network->Set(NetworkReachability::ReachableViaLocalAreaNetwork);
        Services::Install<NetworkReachabilityService>(network);
    }

    InternetAvailabilityTestScript* MakeChecker(bool timeScaleActive, bool isPause,
                                                const std::string& name = "Checker") {
        auto* checker = MakeObjectWith<InternetAvailabilityTestScript>(name);
        checker->timeScaleActive = timeScaleActive;
        checker->isPause = isPause;
        return checker;
    }

    void SetNetwork(NetworkReachability r) { network->Set(r); }
    std::size_t OpenAlerts() const { return alerts->openAlerts().size(); }

    // Counts lines equal to the whole text, not lines containing it, over everything currently in
    // the log.
    int Logged(const std::string& text) const {
        return static_cast<int>(
            std::count_if(logLines().begin(), logLines().end(), [&](const LogLine& l) { return l.text == text; }));
    }

    // Shared with the installed service, so a change here is what checkers read until a test
    // installs another one.
    std::shared_ptr<SandboxNetworkReachability> network;
};

} // namespace wt
