/*
 * Pairs an iOS version, Any by default, with its hardware thresholds and registers both fields by
 * name.
 */
#pragma once

#include "DeviceHardwareSettings.h"
#include "IOSOS.h"

namespace wt {

struct IOSDevice {
    IOSOS os = IOSOS::Any;
    DeviceHardwareSettings deviceHardware;

    static void Describe(TypeBuilder<IOSDevice>& t) {
        t.Field("os", &IOSDevice::os);
        t.Field("deviceHardware", &IOSDevice::deviceHardware);
    }
};

} // namespace wt
