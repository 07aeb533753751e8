#pragma once

namespace wt {

// The banner-type advert kinds of the ad network, as the ad controller (AdController::BannerAdTypes
// there), analytics and the game's advert hooks name them.
enum class BannerAdTypes {
    BANNER = 0,
    ADAPTIVE = 1,
    NATIVE = 2, // the medium rectangle
    IDLE_NATIVE = 3,
};

} // namespace wt
