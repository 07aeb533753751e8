#pragma once

#include <map>
#include <string>

#include "services/ConfigValue.h"

namespace wt {

// What the ad controller implements to be handed the remote values that the analytics
// manager fetched; the manager finds it among the loaded scenes' components.
class RemoteValuesReceiver {
public:
    virtual ~RemoteValuesReceiver() = default;
    virtual void OnRemoteConfigCompleteFetching(const std::map<std::string, ConfigValue>& values) = 0;
};

} // namespace wt
