#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../services/RecordedAnalytics.h"
#include "AdsWorld.h"
#include "ads/AdsManager.h"

namespace wt {

// A screen component whose reward effect removes itself and records that it ran.
class RewardProbe : public Component {
public:
    std::vector<std::string>* trace = nullptr;
    std::string name;
    void Effect() {
        AdsManager::gaveRewardMethod.Remove(this, &RewardProbe::Effect);
        trace->push_back(name);
    }
    void AfterClose() { trace->push_back(name + " after close"); }
};

// An ads world with the analytics backend on a record and a placement service on top of a
// started controller.
class PlacementWorld : public AdsWorld, protected RecordedAnalytics {
protected:
    PlacementWorld() { ClearPlacementLists(); }
    ~PlacementWorld() override {
        ClearPlacementLists();
        Debug::SetEnabled(true);
    }

    static void ClearPlacementLists() {
        AdsManager::gaveRewardMethod.Clear();
        AdsManager::callAfterInterstitial.Clear();
    }

    // The controller started with every format filled, the pacing window `delay` seconds,
    // and a first-updated placement service that keeps logging.
    AdsManager* StartPlacements(double delay = 20, bool banner = true) {
        Start(false, banner);
        remote->Inter_ads_dly = delay;
        placements = MakeObjectWith<AdsManager>("AdsManager");
        placements->debugMode = AdsManager::DebugMode::Enable;
        Step();
        return placements;
    }

    RewardProbe* MakeScreen(const std::string& name) {
        auto* screen = MakeObjectWith<RewardProbe>(name);
        screen->name = name;
        screen->trace = &trace;
        return screen;
    }

    // Shows a rewarded advert and closes it when it is on screen.
    void WatchRewarded(const std::string& placement) {
        StepSeconds(3); // past the rewarded spacing and a reload
        placements->ShowRewardedVideo(placement);
        Step(2);
        EXPECT_TRUE(sdk->Close(AdFormat::Rewarded)) << placement;
        Step(2);
    }

    // Names of the analytics events sent so far.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : record->Since(0, nullptr)) out.push_back(e.name);
        return out;
    }

    AdsManager* placements = nullptr;
};

} // namespace wt
