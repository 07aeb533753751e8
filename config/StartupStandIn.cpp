/*
 * Holds the device tier back until the remote fetch has ended: Start begins the fetch,
 * OnFetchEnded looks at the fetch status, and ApplyTier runs unless that status is still pending.
 */
#include "StartupStandIn.h"

#include "DeviceSettingsManager.h"
#include "RemoteConfig.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "services/RemoteConfigService.h"
#include "services/Services.h"

namespace wt {

void StartupStandIn::Awake() { SceneManager::DontDestroyOnLoad(&gameObject()); }

void StartupStandIn::Start() {
    RemoteConfig* switches = RemoteConfig::instance();
    if (!switches) {
        Debug::LogError("StartupStandIn: no RemoteConfig in the scene; the device tier runs on its defaults");
        ApplyTier();
        return;
    }
    // The fetch may outlast this component, so the continuation holds a Ref and tests it instead
    // of trusting a bare this.
    Ref<StartupStandIn> self(this);
    switches->FetchDataAsync()->ContinueWith([self](const ServiceTask&) {
        if (self) self->OnFetchEnded();
    });
}

void StartupStandIn::OnFetchEnded() {
    const RemoteConfigService& remote = Services::Get<RemoteConfigService>();
    const LastFetchStatus status = remote.info().lastFetchStatus;
    // A fetch still pending starts nothing, as the analytics manager will raise nothing then.
    if (status == LastFetchStatus::Pending) return;
    auto* tier = GetComponent<DeviceSettingsManager>();
    // Just a successful fetch may replace the payload; after a failure, or without the key, the
    // tier is applied with deviceSettingsJson as it stood.
    if (tier && status == LastFetchStatus::Success) {
        const std::map<std::string, ConfigValue> values = remote.GetAll();
        if (auto it = values.find("Device_Settings"); it != values.end())
            tier->deviceSettingsJson = it->second.StringValue();
    }
    ApplyTier();
}

void StartupStandIn::ApplyTier() {
    if (auto* tier = GetComponent<DeviceSettingsManager>()) tier->ApplyDeviceSettings();
}

} // namespace wt
