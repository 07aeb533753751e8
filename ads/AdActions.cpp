/*
 * Switches adverts off in the stored settings and hides the banner of a live controller, or turns
 * garbage collection on and collects at once.
 */
#include "AdActions.h"

#include "AdController.h"
#include "GarbageCollector.h"
#include "config/AdConstants.h"

namespace wt {

void AdActions::disableAds() {
    AdConstants::storeDisplayAds(false);
    if (AdController* ads = AdController::Instance()) ads->DestroyBannerAd(AdController::BannerAdTypes::BANNER);
}

void AdActions::EnableGC() {
    GarbageCollector& gc = GarbageCollector::Current();
    gc.SetMode(GarbageCollector::Mode::Enabled);
    gc.Collect();
}

} // namespace wt
