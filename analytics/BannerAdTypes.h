#pragma once

namespace wt {

// The banner-type advert kinds of the ad controller (AdController::BannerAdTypes there).
enum class BannerAdTypes {
    BANNER = 0,
    ADAPTIVE = 1,
    NATIVE = 2, // the medium rectangle
    IDLE_NATIVE = 3,
};

} // namespace wt
