#pragma once

#include <memory>
#include <optional>

#include "NetworkReachabilityService.h"
#include "ServiceClock.h"

namespace wt {

// Reachability in the sandbox: the network a test or the driver chose, or else the
// device's own answer (this machine's interfaces, or the device profile's), read again
// at most once a second of real time because reading the machine walks /sys.
class SandboxNetworkReachability : public NetworkReachabilityService {
public:
    static constexpr double kDeviceReadSeconds = 1.0;

    // The installed sandbox; installs one when none is, so steering works before the game asks.
    static std::shared_ptr<SandboxNetworkReachability> Installed();

    // nullopt: the device's answer again.
    void Set(std::optional<NetworkReachability> reachability) { chosen_ = reachability; }
    const std::optional<NetworkReachability>& chosen() const { return chosen_; }

    NetworkReachability internetReachability() override;

private:
    std::optional<NetworkReachability> chosen_;
    std::optional<NetworkReachability> deviceAnswer_;
    ServiceClock::TimePoint deviceReadAt_{};
};

} // namespace wt
