#pragma once

#include <memory>
#include <string>

#include "../services/ServicesFixture.h"
#include "config/ConfigTypes.h"
#include "services/MachineDeviceQueries.h"
#include "services/SandboxRemoteConfig.h"

namespace wt {

// A world with the config types registered, a sandbox remote service and a device that
// answers from a profile.
class ConfigWorld : public ServicesWorld {
protected:
    ConfigWorld() {
        RegisterConfigTypes();
        remote = std::make_shared<SandboxRemoteConfig>(SandboxRemoteConfig::Options{{}, 0.1});
        device = std::make_shared<MachineDeviceQueries>();
        Services::Install<RemoteConfigService>(remote);
        Services::Install<DeviceQueries>(device);
    }

    std::shared_ptr<SandboxRemoteConfig> remote;
    std::shared_ptr<MachineDeviceQueries> device;
};

} // namespace wt
