#pragma once

#include <memory>

#include "NetworkReachability.h"

namespace wt {

// The phone's network reachability. Connectivity checks ask it every frame, so an
// implementation answers cheaply.
class NetworkReachabilityService {
public:
    virtual ~NetworkReachabilityService() = default;

    static std::shared_ptr<NetworkReachabilityService> CreateDefault();

    virtual NetworkReachability internetReachability() = 0;
};

} // namespace wt
