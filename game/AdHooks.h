#pragma once

#include <string>

#include "AdService.h"
#include "config/RemoteConfig.h"

namespace wt {

// What the game screens' advert hooks share: a remote switch read at the moment the hook
// runs, and the advert service, which a scene may not hold.
class AdHooks {
public:
    AdHooks() = delete;
    using Switch = bool RemoteConfig::*;

    static bool IsOn(Switch remoteSwitch) {
        RemoteConfig* remote = RemoteConfig::Instance();
        return remote && remote->*remoteSwitch;
    }

    static void Interstitial(Switch remoteSwitch, const std::string& placement) {
        if (!IsOn(remoteSwitch)) return;
        if (AdService* ads = AdService::Instance()) ads->ShowInterStitial(placement);
    }

    static void Event(const std::string& name) {
        if (AdService* ads = AdService::Instance()) ads->CustomEvent(name);
    }

    // Registers the effect and asks for the advert, only when one is available.
    template <class Owner>
    static void Rewarded(Owner* owner, void (Owner::*effect)(), const std::string& placement) {
        AdService* ads = AdService::Instance();
        if (!ads || !ads->IsRewardedAdAvailable()) return;
        AdService::gaveRewardMethod.Add(owner, effect);
        ads->ShowRewardedVideo(placement);
    }

    // The first step of every reward effect.
    template <class Owner>
    static void Granted(Owner* owner, void (Owner::*effect)()) {
        AdService::gaveRewardMethod.Remove(owner, effect);
    }
};

} // namespace wt
