/*
 * Binds three component classes to the names under which the engine's registry knows them, in a
 * single call.
 */
#include "ConfigTypes.h"

#include "AdsSettings.h"
#include "DeviceSettingsManager.h"
#include "RemoteConfig.h"
#include "engine/Registry.h"

namespace wt {

void RegisterConfigTypes() {
    Registry::Register<RemoteConfig>("RemoteConfig");
    Registry::Register<AdsSettings>("AdsSettings");
    Registry::Register<DeviceSettingsManager>("DeviceSettingsManager");
}

} // namespace wt
