/*
 * Makes the ad components known to the engine's registry, each under a string equal to its class
 * name. A new ad component needs its own line here to be found by name.
 */
#include "AdsTypes.h"

#include "AdController.h"
#include "AdsManager.h"
#include "GarbageMemoryManager.h"
#include "PluginCallbacksTest.h"
#include "TestingAds.h"
#include "engine/Registry.h"

namespace wt {

void RegisterAdsTypes() {
    Registry::Register<GarbageMemoryManager>("GarbageMemoryManager");
    Registry::Register<AdController>("AdController");
    Registry::Register<TestingAds>("TestingAds");
    Registry::Register<PluginCallbacksTest>("PluginCallbacksTest");
    Registry::Register<AdsManager>("AdsManager");
}

} // namespace wt
