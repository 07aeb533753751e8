#include "ServiceSetup.h"

#include <stdexcept>

#include "Services.h"
#include "engine/Debug.h"

namespace wt {
namespace {

std::vector<std::string> PackageList(const nlohmann::json& j) {
    if (!j.is_array()) throw std::invalid_argument("\"installedPackages\" must be a list of package names");
    std::vector<std::string> out;
    for (const auto& name : j) {
        if (!name.is_string()) throw std::invalid_argument("\"installedPackages\" must be a list of package names");
        out.push_back(name.get<std::string>());
    }
    return out;
}

double AlertDismissAfter(const nlohmann::json& j) {
    if (j.is_null()) return -1;
    if (!j.is_object()) throw std::invalid_argument("must be an object");
    if (!j.contains("dismissAfterSeconds") || j.at("dismissAfterSeconds").is_null()) return -1;
    if (!j.at("dismissAfterSeconds").is_number())
        throw std::invalid_argument("\"dismissAfterSeconds\" must be a number of seconds");
    return j.at("dismissAfterSeconds").get<double>();
}

template <class F>
auto Setting(const char* key, F read) {
    try {
        return read();
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(std::string("settings \"") + key + "\": " + e.what());
    }
}

} // namespace

ServiceSetup::Installed ServiceSetup::Install(const nlohmann::json& settings, BuildSettings::Lookup lookup) {
    const nlohmann::json none;
    auto value = [&](const char* key) -> const nlohmann::json& {
        return settings.is_object() && settings.contains(key) ? settings.at(key) : none;
    };
    auto remoteOptions = Setting("remoteConfig", [&] {
        return value("remoteConfig").is_null() ? SandboxRemoteConfig::Options{}
                                               : SandboxRemoteConfig::OptionsFromJson(value("remoteConfig"));
    });
    DeviceProfile profile = Setting("deviceProfile", [&] { return DeviceProfile::FromJson(value("deviceProfile")); });
    auto packages = Setting("installedPackages", [&] {
        return value("installedPackages").is_null() ? std::vector<std::string>{}
                                                    : PackageList(value("installedPackages"));
    });

    auto analyticsOptions = Setting("analytics", [&] {
        return value("analytics").is_null() ? SandboxAnalyticsBackend::Options{}
                                            : SandboxAnalyticsBackend::OptionsFromJson(value("analytics"));
    });
    auto adOptions = Setting("adMediation", [&] {
        return value("adMediation").is_null() ? SandboxAdMediation::Options{}
                                              : SandboxAdMediation::OptionsFromJson(value("adMediation"));
    });
    double alertDismiss = Setting("alerts", [&] { return AlertDismissAfter(value("alerts")); });
    SandboxNativeAds::Options nativeAdOptions;
    if (!value("nativeAds").is_null())
        Setting("nativeAds", [&] { SandboxNativeAds::ApplyJson(nativeAdOptions, value("nativeAds")); });
    auto reviewOptions = Setting("review", [&] {
        return value("review").is_null() ? SandboxInAppReview::Options{}
                                         : SandboxInAppReview::OptionsFromJson(value("review"));
    });
    auto storeOptions = Setting("store", [&] {
        return value("store").is_null() ? SandboxStore::Options{} : SandboxStore::OptionsFromJson(value("store"));
    });
    // Before anything can log them.
    if (lookup) Debug::AddSecret(lookup("attributionKey"));
    if (lookup) Debug::AddSecret(lookup("sdkKey"));

    auto record = std::make_shared<AnalyticsRecord>();
    Installed out{std::make_shared<SandboxRemoteConfig>(std::move(remoteOptions)),
                  std::make_shared<MachineDeviceQueries>(),
                  record,
                  std::make_shared<SandboxAnalyticsBackend>(record, analyticsOptions),
                  std::make_shared<SandboxEngineAnalytics>(record),
                  std::make_shared<SandboxAttribution>(record),
                  std::make_shared<SandboxAdMediation>(std::move(adOptions)),
                  std::make_shared<SandboxNativeAlert>(alertDismiss)};
    out.review = std::make_shared<SandboxInAppReview>(reviewOptions);
    out.store = std::make_shared<SandboxStore>(std::move(storeOptions));
    out.storeBridge = std::make_shared<SandboxNativeStoreBridge>(out.store);
    out.nativeAds = std::make_shared<SandboxNativeAds>(std::move(nativeAdOptions));
    out.device->SetProfile(std::move(profile));
    out.device->SetInstalledPackages(std::move(packages));
    Services::Install<RemoteConfigService>(out.remoteConfig);
    Services::Install<DeviceQueries>(out.device);
    Services::Install<AnalyticsRecord>(out.analyticsRecord);
    Services::Install<AnalyticsBackend>(out.analyticsBackend);
    Services::Install<EngineAnalytics>(out.engineAnalytics);
    Services::Install<AttributionService>(out.attribution);
    Services::Install<AdMediationService>(out.adMediation);
    Services::Install<NativeAlertService>(out.alerts);
    Services::Install<NativeAdService>(out.nativeAds);
    Services::Install<InAppReviewService>(out.review);
    Services::Install<StorePurchasingService>(out.store);
    Services::Install<NativeStoreBridge>(out.storeBridge);
    Services::Install<BuildSettings>(std::make_shared<BuildSettings>(std::move(lookup)));
    return out;
}

} // namespace wt
