#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NetworkReachability.h"

namespace wt {

// A device to pretend to be: every value it names replaces the machine's own.
//   {"operatingSystem": "Android OS 9.0 / API-28", "deviceModel": "OPPO CPH1853",
//    "systemMemorySize": 1024, "graphicsMemorySize": 256, "batteryLevel": 0.5,
//    "internetReachability": "ReachableViaCarrierDataNetwork", "installedPackages": [...]}
struct DeviceProfile {
    std::optional<std::string> operatingSystem;
    std::optional<std::string> deviceModel;
    std::optional<int> systemMemorySize;
    std::optional<int> graphicsMemorySize;
    std::optional<float> batteryLevel;
    std::optional<NetworkReachability> internetReachability;
    std::optional<std::vector<std::string>> installedPackages;

    // Null or {} is no profile. Throws std::invalid_argument naming the bad key.
    static DeviceProfile FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;
};

} // namespace wt
