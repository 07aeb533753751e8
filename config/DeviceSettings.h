/*
 * Groups what DeviceSettingsManager needs to decide which adverts a device may show: thresholds
 * that mark the device, and the records applied for each mark.
 */
#pragma once

#include <vector>

#include "AdsControl.h"
#include "DeviceType.h"
#include "PlatformDevice.h"

namespace wt {

// The per-device ad settings: platform, per-version thresholds and the four ad records.
struct DeviceSettings {
    // Selects what the low-end device list is matched against: the model on Android, the operating
    // system text on iOS.
    DeviceType platform = DeviceType::Android;
    std::vector<AndroidDevice> androidSettings;
    std::vector<IOSDevice> iosSettings;
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    // Applied after lowEndDeviceSettings when both marks are set, so its values win.
    AdsControl limitadsettings;
    AdsControl lowMemorySettings;

    static void Describe(TypeBuilder<DeviceSettings>& t) {
        t.Field("platform", &DeviceSettings::platform);
        t.Field("androidSettings", &DeviceSettings::androidSettings);
        t.Field("iosSettings", &DeviceSettings::iosSettings);
        t.Field("allDevicesSettings", &DeviceSettings::allDevicesSettings);
        t.Field("lowEndDeviceSettings", &DeviceSettings::lowEndDeviceSettings);
        t.Field("limitadsettings", &DeviceSettings::limitadsettings);
        t.Field("lowMemorySettings", &DeviceSettings::lowMemorySettings);
    }
};

} // namespace wt
