#pragma once

namespace wt {

// What the ad switches of AdConstants do to the adverts running now. No instances.
class AdActions {
public:
    AdActions() = delete;

    // Stores "no adverts" (the remove-ads purchase) and drops the banner at once.
    static void disableAds();
    // Automatic collection back on, with one full collection now.
    static void EnableGC();
};

} // namespace wt
