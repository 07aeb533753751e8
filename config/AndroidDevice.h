/*
 * Pairs an Android version with its hardware thresholds; an Any entry is the fallback when no
 * version-specific entry trips.
 */
#pragma once

#include "AndroidOS.h"
#include "DeviceHardwareSettings.h"

namespace wt {

struct AndroidDevice {
    AndroidOS os = AndroidOS::Any;
    DeviceHardwareSettings deviceHardware;

    static void Describe(TypeBuilder<AndroidDevice>& t) {
        t.Field("os", &AndroidDevice::os);
        t.Field("deviceHardware", &AndroidDevice::deviceHardware);
    }
};

} // namespace wt
