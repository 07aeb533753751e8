/*
 * Implements the app's ad flags on two kinds of state: static variables that last as long as the
 * process, and stored preferences that ResetVariables leaves alone. Network and package questions
 * are passed to the registered services on each call, with nothing cached here.
 */
#include "AdConstants.h"

#include <limits>

#include "engine/PlayerPrefs.h"
#include "services/DeviceQueries.h"
#include "services/NetworkReachabilityService.h"
#include "services/Services.h"

namespace wt {

// These values repeat the initialisers in the header, so a changed default has to be changed in
// both places.
void AdConstants::ResetVariables() {
    isLowEndDevice = false;
    limitAds = false;
    showBannerAd = showAdaptiveBannerAd = showNativeBannerAd = showStaticAd = true;
    showInterstitialAd = showRewardedAd = showRewardedInterstitialAd = true;
    showMediationAppOpen = showSecondaryAppOpen = true;
    adDelay = 1;
    AdDelayReward = 2;
    sawRewarded = resumeFromAds = IsAdWasShowing = false;
    firstAppOpenSession = 2;
    packageName.clear();
}

// With nothing stored the default of 1 means adverts are on; a stored value other than 1 reads as
// off.
bool AdConstants::shouldDisplayAds() { return PlayerPrefs::GetInt("ADS_KEY", 1) == 1; }

void AdConstants::storeDisplayAds(bool on) {
    PlayerPrefs::SetInt("ADS_KEY", on ? 1 : 0);
    PlayerPrefs::Save();
}

void AdConstants::EnableAds() { storeDisplayAds(true); }

bool AdConstants::shouldDisplayRateMenu() { return PlayerPrefs::GetInt("RATE_KEY", 1) == 1; }

void AdConstants::userHasRatedApp() {
    PlayerPrefs::SetInt("RATE_KEY", 0);
    PlayerPrefs::Save();
}

int AdConstants::getGameSession() { return PlayerPrefs::GetInt("GameSession", 0); }

void AdConstants::CountGameSession() {
    int n = getGameSession();
    // A stored count at the top of the range stays there rather than wrapping negative.
    PlayerPrefs::SetInt("GameSession", n == std::numeric_limits<int>::max() ? n : n + 1);
}

// A positive setting is a period: with 2, sessions 0, 2 and 4 pass while 1 and 3 do not. Zero is
// handled first because it cannot be a divisor, and it allows session 0 only.
bool AdConstants::CanShowFirstAppOpen() {
    int n = getGameSession();
    int p = firstAppOpenSession;
    if (p == 0) return n == 0;
    if (p == -1) return true; // also spares the one remainder that overflows
    return n % p == 0;
}

bool AdConstants::isInternetReachable() {
    // The one reachability of the device, the connectivity check's too (and the driver's "network").
    return Services::Get<NetworkReachabilityService>().internetReachability() != NetworkReachability::NotReachable;
}

bool AdConstants::checkPackageAppIsPresent(std::string_view package) {
    for (const std::string& installed : Services::Get<DeviceQueries>().installedPackages())
        if (installed == package) return true;
    return false;
}

bool AdConstants::shouldDisplayCPMenu() { return PlayerPrefs::GetInt("CP_Menu", 1) == 1; }

// The bold tags are nested inside the colour tags and closed in reverse order. The text is
// inserted as it is, without escaping.
std::string AdConstants::Colorize(std::string_view text, std::string_view color, bool bold) {
    std::string out = "<color=" + std::string(color) + ">";
    if (bold) out += "<b>";
    out += text;
    if (bold) out += "</b>";
    return out + "</color>";
}

} // namespace wt
