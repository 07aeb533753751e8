#pragma once

#include "engine/TypeBuilder.h"

namespace wt {

// What a tripped hardware threshold marks the device as.
struct DeviceLowMemorySettings {
    bool lowEndDevice = false;
    bool limitAds = false;

    static void Describe(TypeBuilder<DeviceLowMemorySettings>& t) {
        t.Field("lowEndDevice", &DeviceLowMemorySettings::lowEndDevice);
        t.Field("limitAds", &DeviceLowMemorySettings::limitAds);
    }
};

} // namespace wt
