/*
 * Answers reachability queries from a chosen override or from a briefly cached device reading.
 */
#include "SandboxNetworkReachability.h"

#include <chrono>

#include "DeviceQueries.h"
#include "Services.h"

namespace wt {

std::shared_ptr<NetworkReachabilityService> NetworkReachabilityService::CreateDefault() {
    return std::make_shared<SandboxNetworkReachability>();
}

std::shared_ptr<SandboxNetworkReachability> SandboxNetworkReachability::Installed() {
    auto sandbox = std::dynamic_pointer_cast<SandboxNetworkReachability>(Services::Find<NetworkReachabilityService>());
    // Also true when a service of another type is installed; that one is then replaced.
    if (!sandbox) {
        sandbox = std::make_shared<SandboxNetworkReachability>();
        Services::Install<NetworkReachabilityService>(sandbox);
    }
    return sandbox;
}

NetworkReachability SandboxNetworkReachability::internetReachability() {
    if (chosen_) return *chosen_;
    const ServiceClock::TimePoint now = ServiceClock::Now();
    // With a reading taken at 0 s, a query at 0.4 s reuses it and one at 1.0 s reads the device
    // again.
    if (!deviceAnswer_ || now - deviceReadAt_ >= std::chrono::duration<double>(kDeviceReadSeconds)) {
        deviceAnswer_ = Services::Get<DeviceQueries>().internetReachability();
        deviceReadAt_ = now;
    }
    return *deviceAnswer_;
}

} // namespace wt
