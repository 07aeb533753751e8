#pragma once

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

class ServiceTask;

// Stands in for the start-up chain of the analytics manager and the ad controller until
// they exist: at start it runs the remote switch fetch (RemoteConfig.FetchRemote), hands
// the fetched "Device_Settings" payload to the DeviceSettingsManager on this object, and
// then applies the device tier (DeviceSettingsManager.ApplyDeviceSettings), as the ad
// controller's start will. Like the ad controller, it keeps its object across scene loads.
class StartupStandIn : public Component {
public:
    void Awake() override;
    void Start() override;

    static void Describe(TypeBuilder<StartupStandIn>&) {}

private:
    void OnFetchEnded();
    void ApplyTier();
};

} // namespace wt
