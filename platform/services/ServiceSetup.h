#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "MachineDeviceQueries.h"
#include "SandboxRemoteConfig.h"

namespace wt {

// Chooses and installs the outside services at start-up from the settings file:
//   "remoteConfig": the sandbox's server values and answer (SandboxRemoteConfig::OptionsFromJson),
//   "deviceProfile": the device to pretend to be (DeviceProfile), "installedPackages": [...].
class ServiceSetup {
public:
    struct Installed {
        std::shared_ptr<SandboxRemoteConfig> remoteConfig;
        std::shared_ptr<MachineDeviceQueries> device;
    };

    // Throws std::invalid_argument with a message naming the bad setting.
    static Installed Install(const nlohmann::json& settings, BuildSettings::Lookup lookup);
};

} // namespace wt
