/*
 * Registers three component types with the engine's registry, each under a string spelled exactly
 * like its class name.
 */
#include "PlacementTypes.h"

#include "InGameTimerAd.h"
#include "InternetAvailabilityTestScript.h"
#include "MREC_Ads.h"
#include "engine/Registry.h"

namespace wt {

void RegisterPlacementTypes() {
    Registry::Register<InternetAvailabilityTestScript>("InternetAvailabilityTestScript");
    Registry::Register<MREC_Ads>("MREC_Ads");
    Registry::Register<InGameTimerAd>("InGameTimerAd");
}

} // namespace wt
