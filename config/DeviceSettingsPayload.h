#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "DeviceSettings.h"

namespace wt {

// The device-settings payload ("Device_Settings"), one JSON object:
//   {"platform": "Android", "androidSettings": [{"os": "Android_9_0", "deviceHardware": {...},
//    "threshold_BatteryLevel": 20}], "iosSettings": [...], "allDevicesSettings": {...},
//    "lowEndDeviceSettings": {...}, "limitadsettings": {...}, "lowMemorySettings": {...}}
// Ad records use the field names, except "ApplovinAppOpenAd" and "AdmobAppOpenAd".
class DeviceSettingsPayload {
public:
    static nlohmann::ordered_json ToJson(const DeviceSettings& settings);
    static std::string Write(const DeviceSettings& settings);

    // The settings a payload describes, or nothing when it cannot be used at all: not
    // JSON, not an object, nested too deep, no known "platform". Inside it, a value of
    // the wrong type or out of range keeps the field's default and an entry without a
    // known "os" is left out; each with a warning. Unknown keys are ignored.
    static std::optional<DeviceSettings> Read(std::string_view text);
};

} // namespace wt
