/*
 * Defines a plain record of advert switches and a delay, and lists its fields for the engine's
 * type description. DeviceSettings holds one such record per situation, and DeviceSettingsManager
 * copies the chosen one into the AdConstants variables. Every switch starts as false, so applying
 * a record that was not filled in turns off the formats it controls.
 */
#pragma once

#include "engine/TypeBuilder.h"

namespace wt {

// One record of ad switches. firstAppOpenAdSession and showAppOpenAfterEveryAd are
// carried, not applied.
struct AdsControl {
    // Copied into AdConstants::adDelay, which counts seconds.
    int AdDelay = 0;
    int firstAppOpenAdSession = 0;
    bool showAppOpenAfterEveryAd = false;
    bool banner = false;
    bool adaptiveBanner = false;
    bool native = false;
    bool staticAd = false;
    bool interstitialAd = false;
    bool RewardedAd = false;
    bool RewardedInterstitialAd = false;
    bool mediationAppOpenAd = false; // "ApplovinAppOpenAd" in the payload
    bool secondaryAppOpenAd = false; // "AdmobAppOpenAd" in the payload

    // The names given here are the member names, which for the two app-open switches differ from
    // the payload's.
    static void Describe(TypeBuilder<AdsControl>& t) {
        t.Field("AdDelay", &AdsControl::AdDelay);
        t.Field("firstAppOpenAdSession", &AdsControl::firstAppOpenAdSession);
        t.Field("showAppOpenAfterEveryAd", &AdsControl::showAppOpenAfterEveryAd);
        t.Field("banner", &AdsControl::banner);
        t.Field("adaptiveBanner", &AdsControl::adaptiveBanner);
        t.Field("native", &AdsControl::native);
        t.Field("staticAd", &AdsControl::staticAd);
        t.Field("interstitialAd", &AdsControl::interstitialAd);
        t.Field("RewardedAd", &AdsControl::RewardedAd);
        t.Field("RewardedInterstitialAd", &AdsControl::RewardedInterstitialAd);
        t.Field("mediationAppOpenAd", &AdsControl::mediationAppOpenAd);
        t.Field("secondaryAppOpenAd", &AdsControl::secondaryAppOpenAd);
    }
};

} // namespace wt
