#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AnalyticsRecord.h"
#include "BuildSettings.h"
#include "DeviceProfile.h"
#include "MachineDeviceQueries.h"
#include "SandboxAdMediation.h"
#include "SandboxAnalyticsBackend.h"
#include "SandboxAttribution.h"
#include "SandboxEngineAnalytics.h"
#include "SandboxInAppReview.h"
#include "SandboxNativeAds.h"
#include "SandboxNativeAlert.h"
#include "SandboxNativeStoreBridge.h"
#include "SandboxRemoteConfig.h"
#include "SandboxStore.h"

namespace wt {

// Chooses and installs the outside services at start-up from the settings file:
//   "remoteConfig": the sandbox's server values and answer (SandboxRemoteConfig::OptionsFromJson),
//   "deviceProfile": the device to pretend to be (DeviceProfile), "installedPackages": [...],
//   "analytics": the backend's dependency check (SandboxAnalyticsBackend::OptionsFromJson),
//   "adMediation": the ad sandbox's knobs (SandboxAdMediation::OptionsFromJson),
//   "alerts": {"dismissAfterSeconds": s} (headless; absent: alerts wait for the driver),
//   "store": the store's catalogue, platform and answers (SandboxStore::OptionsFromJson); the
//   native store bridge sells from the same catalogue and account,
//   "review": the in-app review sandbox's outcomes (SandboxInAppReview::OptionsFromJson).
//   "nativeAds": the native-ad sandbox's knobs (SandboxNativeAds::ApplyJson).
// The analytics backend, the engine's analytics and the attribution SDK share one record.
// The "attributionKey" and "sdkKey" build settings and the store's "receiptSignature" are
// registered as secrets of the log.
class ServiceSetup {
public:
    // What the settings file chooses, read and checked before anything is built.
    struct Choices {
        SandboxRemoteConfig::Options remoteConfig;
        DeviceProfile deviceProfile;
        std::vector<std::string> installedPackages;
        SandboxAnalyticsBackend::Options analytics;
        SandboxAdMediation::Options adMediation;
        double alertDismissAfterSeconds = -1;
        SandboxNativeAds::Options nativeAds;
        SandboxInAppReview::Options review;
        SandboxStore::Options store;
    };
    struct Installed {
        std::shared_ptr<SandboxRemoteConfig> remoteConfig;
        std::shared_ptr<MachineDeviceQueries> device;
        std::shared_ptr<AnalyticsRecord> analyticsRecord;
        std::shared_ptr<SandboxAnalyticsBackend> analyticsBackend;
        std::shared_ptr<SandboxEngineAnalytics> engineAnalytics;
        std::shared_ptr<SandboxAttribution> attribution;
        std::shared_ptr<SandboxAdMediation> adMediation;
        std::shared_ptr<SandboxNativeAlert> alerts;
        std::shared_ptr<SandboxNativeAds> nativeAds = nullptr;
        std::shared_ptr<SandboxInAppReview> review = nullptr;
        std::shared_ptr<SandboxStore> store = nullptr;
        std::shared_ptr<SandboxNativeStoreBridge> storeBridge = nullptr;
    };

    // Both throw std::invalid_argument with a message naming the bad setting.
    static Choices Read(const nlohmann::json& settings);
    static Installed Install(const nlohmann::json& settings, BuildSettings::Lookup lookup);
};

} // namespace wt
