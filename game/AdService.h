#pragma once

#include <string>

#include "engine/Event.h"
#include "services/BannerAdTypes.h"

namespace wt {

// The adverts as the game's screens see them: the one interface of the game that the advert
// library implements, so that the game builds and tests without it. The reward registry and the
// after-close list live here because screens fill them before any advert service exists.
class AdService {
public:
    using BannerAdTypes = wt::BannerAdTypes;

    static inline Event<> gaveRewardMethod;      // reward registry
    static inline Event<> callAfterInterstitial; // run when an app-open advert has closed

    // The live service, or nullptr; the advert library installs the lookup when its service wakes.
    static AdService* Instance() { return lookup_ ? lookup_() : nullptr; }
    static void SetLookup(AdService* (*lookup)()) { lookup_ = lookup; }

    virtual void ShowInterStitial(const std::string& placeholderName) = 0;
    virtual bool Ads_Ready() const = 0;
    virtual bool IsInterstitialAdAvailable() const = 0;
    virtual bool IsRewardedAdAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placementName) = 0;
    virtual void SetDelegateToNull_AtNoReward() = 0;
    virtual void CustomEvent(const std::string& eventName) = 0;
    virtual void ShowBannerAd(BannerAdTypes type) = 0;
    virtual void HideBannerAd(BannerAdTypes type) = 0;
    virtual void OpenAdInspector() = 0;

protected:
    ~AdService() = default;

private:
    static inline AdService* (*lookup_)() = nullptr;
};

} // namespace wt
