#pragma once

#include <memory>
#include <string>
#include <vector>

#include "NetworkReachability.h"

namespace wt {

// What the game asks of the device it runs on.
class DeviceQueries {
public:
    virtual ~DeviceQueries() = default;

    static std::shared_ptr<DeviceQueries> CreateDefault();

    // "Android OS 10 / API-29 (...)" on a phone; the kernel and distribution here.
    virtual std::string operatingSystem() const = 0;
    virtual std::string deviceModel() const = 0;
    virtual int systemMemorySize() const = 0;   // megabytes
    virtual int graphicsMemorySize() const = 0; // megabytes
    // 0 to 1; negative when the device cannot tell (no battery).
    virtual float batteryLevel() const = 0;
    virtual NetworkReachability internetReachability() const = 0;
    virtual std::vector<std::string> installedPackages() const = 0;
};

} // namespace wt
