/*
 * Looks up the SDK key and the ad unit ids in the installed build settings. Each call reads the
 * settings again, as nothing is kept here.
 */
#include "AdsIds.h"

#include "engine/Debug.h"
#include "services/BuildSettings.h"
#include "services/Services.h"

namespace wt {
namespace {

std::string Setting(const char* key) { return Services::Get<BuildSettings>().GetString(key); }

} // namespace

std::string AdsIds::SDKKey() {
    std::string key = Setting("sdkKey");
    // The key is registered before it is returned, so the caller cannot log it ahead of the
    // masking.
    Debug::AddSecret(key); // whoever installed the settings, the key never reaches a sink
    return key;
}

std::string AdsIds::InterstitialAdUnitId() { return Setting("interstitialAdUnitId"); }
std::string AdsIds::RewardedAdUnitId() { return Setting("rewardedAdUnitId"); }
std::string AdsIds::BannerAdUnitId() { return Setting("bannerAdUnitId"); }
std::string AdsIds::MRECBannerAdUnitId() { return Setting("mrecAdUnitId"); }
std::string AdsIds::AppOpenAdUnitId() { return Setting("appOpenAdUnitId"); }

} // namespace wt
