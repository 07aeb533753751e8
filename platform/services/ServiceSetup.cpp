/*
 * Turns the settings JSON into checked options, and those into the installed sandbox services.
 * Read fills a Choices key by key through ReadSetting, leaving defaults where a key is absent.
 * Install calls Read first, so a bad setting throws before a service is built or registered; then
 * it registers the log secrets, builds the objects and enters them in Services. The returned
 * Installed points to the same objects by their concrete types.
 */
#include "ServiceSetup.h"

#include <stdexcept>

#include "Services.h"
#include "engine/Debug.h"

namespace wt {
namespace {

// One entry that is not a string rejects the whole list: ["a", 5] throws, while [] gives an empty
// list.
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
    if (!j.is_object()) throw std::invalid_argument("must be an object");
    // A missing or null value gives -1, the same as the default in Choices.
    if (!j.contains("dismissAfterSeconds") || j.at("dismissAfterSeconds").is_null()) return -1;
    if (!j.at("dismissAfterSeconds").is_number())
        throw std::invalid_argument("\"dismissAfterSeconds\" must be a number of seconds");
    return j.at("dismissAfterSeconds").get<double>();
}

// The defaults stay when the file leaves the key out; a bad value names its key.
template <class T, class F>
void ReadSetting(const nlohmann::json& settings, const char* key, T& out, F read) {
    // A null value counts as left out, and so does every key when the settings are not an object.
    if (!settings.is_object() || !settings.contains(key) || settings.at(key).is_null()) return;
    try {
        // When read throws, the assignment has not happened and out still holds its default.
        out = read(settings.at(key));
    } catch (const std::invalid_argument& e) {
        // A text value for the alert delay, for example, ends up as: settings "alerts":
        // "dismissAfterSeconds" must be a number of seconds. Exceptions of other types pass
        // through without the key.
        throw std::invalid_argument(std::string("settings \"") + key + "\": " + e.what());
    }
}

} // namespace

ServiceSetup::Choices ServiceSetup::Read(const nlohmann::json& settings) {
    Choices c;
    ReadSetting(settings, "remoteConfig", c.remoteConfig, SandboxRemoteConfig::OptionsFromJson);
    ReadSetting(settings, "deviceProfile", c.deviceProfile, DeviceProfile::FromJson);
    ReadSetting(settings, "installedPackages", c.installedPackages, PackageList);
    ReadSetting(settings, "analytics", c.analytics, SandboxAnalyticsBackend::OptionsFromJson);
    ReadSetting(settings, "adMediation", c.adMediation, SandboxAdMediation::OptionsFromJson);
    ReadSetting(settings, "alerts", c.alertDismissAfterSeconds, AlertDismissAfter);
    // ApplyJson changes options in place, so the lambda starts from the defaults and returns the
    // result, as ReadSetting expects.
    ReadSetting(settings, "nativeAds", c.nativeAds, [](const nlohmann::json& j) {
        SandboxNativeAds::Options o;
        SandboxNativeAds::ApplyJson(o, j);
        return o;
    });
    ReadSetting(settings, "review", c.review,
                [](const nlohmann::json& j) { return SandboxInAppReview::OptionsFromJson(j); });
    ReadSetting(settings, "store", c.store, SandboxStore::OptionsFromJson);
    return c;
}

ServiceSetup::Installed ServiceSetup::Install(const nlohmann::json& settings, BuildSettings::Lookup lookup) {
    Choices c = Read(settings);
    // Before anything can log them.
    if (lookup) Debug::AddSecret(lookup("attributionKey"));
    if (lookup) Debug::AddSecret(lookup("sdkKey"));
    // The signature comes from the settings, so it is registered even when there is no lookup.
    // This has to stay above the line that moves c.store away.
    Debug::AddSecret(c.store.receiptSignature);

    auto record = std::make_shared<AnalyticsRecord>();
    // Fills the first eight members of Installed in their declared order; the last four start as
    // null and are set below. Reordering the struct means reordering this list.
    Installed out{std::make_shared<SandboxRemoteConfig>(std::move(c.remoteConfig)),
                  std::make_shared<MachineDeviceQueries>(),
                  record,
                  std::make_shared<SandboxAnalyticsBackend>(record, c.analytics),
                  std::make_shared<SandboxEngineAnalytics>(record),
                  std::make_shared<SandboxAttribution>(record),
                  std::make_shared<SandboxAdMediation>(std::move(c.adMediation)),
                  std::make_shared<SandboxNativeAlert>(c.alertDismissAfterSeconds)};
    out.review = std::make_shared<SandboxInAppReview>(c.review);
    out.store = std::make_shared<SandboxStore>(std::move(c.store));
    // Needs out.store to be set already, since the bridge works on that same store object.
    out.storeBridge = std::make_shared<SandboxNativeStoreBridge>(out.store);
    out.nativeAds = std::make_shared<SandboxNativeAds>(std::move(c.nativeAds));
    out.device->SetProfile(std::move(c.deviceProfile));
    out.device->SetInstalledPackages(std::move(c.installedPackages));
    // The interface is spelled out because it is the key that Services::Get looks up. Left to
    // deduction, the key would be the concrete sandbox type and a Get of the interface would
    // install a default instead.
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
    // The lookup is moved away here, so this must follow the secrets that are read through it.
    Services::Install<BuildSettings>(std::make_shared<BuildSettings>(std::move(lookup)));
    return out;
}

} // namespace wt
