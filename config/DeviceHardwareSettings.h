#pragma once

#include "DeviceLowMemorySettings.h"

namespace wt {

// Per operating-system version: the hardware thresholds (megabytes, battery percent) at or
// below which the device is marked, and the marks.
struct DeviceHardwareSettings {
    int threshold_SystemMemory = 2048;
    DeviceLowMemorySettings onLowMemorySettings;
    int threshold_GraphicsMemory = 512;
    DeviceLowMemorySettings onlowGraphicsMemorySettings;
    int threshold_BatteryLevel = 0;
    DeviceLowMemorySettings onLowBatterySettings;

    static void Describe(TypeBuilder<DeviceHardwareSettings>& t) {
        t.Field("threshold_SystemMemory", &DeviceHardwareSettings::threshold_SystemMemory);
        t.Field("onLowMemorySettings", &DeviceHardwareSettings::onLowMemorySettings);
        t.Field("threshold_GraphicsMemory", &DeviceHardwareSettings::threshold_GraphicsMemory);
        t.Field("onlowGraphicsMemorySettings", &DeviceHardwareSettings::onlowGraphicsMemorySettings);
        t.Field("threshold_BatteryLevel", &DeviceHardwareSettings::threshold_BatteryLevel);
        t.Field("onLowBatterySettings", &DeviceHardwareSettings::onLowBatterySettings);
    }
};

} // namespace wt
