#pragma once

#include "AndroidOS.h"
#include "DeviceHardwareSettings.h"
#include "IOSOS.h"

namespace wt {

// One row of a platform's device table: the OS versions it covers and the hardware marks.
template <class OS>
struct PlatformDevice {
    OS os = OS::Any;
    DeviceHardwareSettings deviceHardware;

    static void Describe(TypeBuilder<PlatformDevice>& t) {
        t.Field("os", &PlatformDevice::os);
        t.Field("deviceHardware", &PlatformDevice::deviceHardware);
    }
};

using AndroidDevice = PlatformDevice<AndroidOS>;
using IOSDevice = PlatformDevice<IOSOS>;

} // namespace wt
