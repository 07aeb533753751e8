#pragma once

#include <string>
#include <string_view>

namespace wt {

// The process-wide ad switches and flags that pass between the ad controller and the rest
// of the app, the ad-related preference keys, and a few small utilities. No instances.
// They sit below the ad controller because the device tier and analytics read them too.
class AdConstants {
public:
    AdConstants() = delete;

    // Written by the device tier once at start-up, read before every load and show.
    static inline bool isLowEndDevice = false;
    static inline bool limitAds = false;
    static inline bool showBannerAd = true;
    static inline bool showAdaptiveBannerAd = true;
    static inline bool showNativeBannerAd = true;
    static inline bool showStaticAd = true;
    static inline bool showInterstitialAd = true;
    static inline bool showRewardedAd = true;
    static inline bool showRewardedInterstitialAd = true;
    static inline bool showMediationAppOpen = true;
    static inline bool showSecondaryAppOpen = true;
    static inline int adDelay = 1;       // seconds
    static inline int AdDelayReward = 2; // seconds
    static inline bool sawRewarded = false;
    static inline bool resumeFromAds = false;
    // One-shot: the next app-open advert is skipped.
    static inline bool IsAdWasShowing = false;
    static inline int firstAppOpenSession = 2;
    // The maker's sibling app, for cross-promotion; a build setting.
    static inline std::string packageName;

    // Every variable back to its value at app start (a restart inside one process).
    static void ResetVariables();

    static bool shouldDisplayAds();
    static void EnableAds();
    // The stored "show adverts" flag, saved at once; turning it off is AdActions::disableAds.
    static void storeDisplayAds(bool on);
    static bool shouldDisplayRateMenu();
    static void userHasRatedApp();
    static int getGameSession();
    static void CountGameSession();
    static bool CanShowFirstAppOpen();
    static bool isInternetReachable();
    static bool GetInternetStatus() { return isInternetReachable(); }
    static bool checkPackageAppIsPresent(std::string_view package);
    static bool IsCurrentPackageAvailable(std::string_view package) { return checkPackageAppIsPresent(package); }
    static bool shouldDisplayCPMenu();
    static std::string Colorize(std::string_view text, std::string_view color, bool bold);
};

} // namespace wt
