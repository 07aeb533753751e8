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
    // Before anything can log it.
    if (lookup) Debug::AddSecret(lookup("attributionKey"));

    auto record = std::make_shared<AnalyticsRecord>();
    Installed out{std::make_shared<SandboxRemoteConfig>(std::move(remoteOptions)),
                  std::make_shared<MachineDeviceQueries>(),
                  record,
                  std::make_shared<SandboxAnalyticsBackend>(record, analyticsOptions),
                  std::make_shared<SandboxEngineAnalytics>(record),
                  std::make_shared<SandboxAttribution>(record)};
    out.device->SetProfile(std::move(profile));
    out.device->SetInstalledPackages(std::move(packages));
    Services::Install<RemoteConfigService>(out.remoteConfig);
    Services::Install<DeviceQueries>(out.device);
    Services::Install<AnalyticsRecord>(out.analyticsRecord);
    Services::Install<AnalyticsBackend>(out.analyticsBackend);
    Services::Install<EngineAnalytics>(out.engineAnalytics);
    Services::Install<AttributionService>(out.attribution);
    Services::Install<BuildSettings>(std::make_shared<BuildSettings>(std::move(lookup)));
    return out;
}

} // namespace wt
