#pragma once

#include "DeviceSettings.h"
#include "LowEndDevicesRoot.h"
#include "engine/Component.h"

namespace wt {

// Carries the default device-tier ad settings on an object template; no behaviour.
class AdsSettings : public Component {
public:
    DeviceSettings deviceSettings;
    LowEndDevicesRoot lowEndDevices;

    static void Describe(TypeBuilder<AdsSettings>& t) {
        t.Field("deviceSettings", &AdsSettings::deviceSettings);
        t.Field("lowEndDevices", &AdsSettings::lowEndDevices);
    }
};

} // namespace wt
