#pragma once

namespace wt {

// The full-screen advert kinds of the ad controller (AdController::AdType there), also the
// ad kind reported to analytics.
enum class AdType {
    STATIC = 0,
    INTERSTITIAL = 1,
    REWARDED = 2,
    REWARDED_INTERSTITIAL = 3,
    NO_AD = 4,
    OPEN_AD = 5,
    OPEN_AD_MEDIATION = 6,
    INTERSTITIAL_LIMITED = 7,
};

} // namespace wt
