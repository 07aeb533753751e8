#pragma once

#include <string>

namespace wt {

// The SDK key and the ad unit ids, as build settings ("sdkKey", "interstitialAdUnitId",
// "rewardedAdUnitId", "bannerAdUnitId", "mrecAdUnitId", "appOpenAdUnitId"). An empty id
// switches its format off. The key is a secret: it is registered with the log's masking.
class AdsIds {
public:
    AdsIds() = delete;

    static std::string SDKKey();
    static std::string InterstitialAdUnitId();
    static std::string RewardedAdUnitId();
    static std::string BannerAdUnitId();
    static std::string MRECBannerAdUnitId();
    static std::string AppOpenAdUnitId();
};

} // namespace wt
