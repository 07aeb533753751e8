/*
 * Decides which advert formats this device may show and writes the result into the AdConstants
 * variables. ApplyDeviceSettings makes a live copy of a settings template, replaces its record
 * with the one read from JSON and runs CheckDevice. That compares the hardware with the
 * thresholds, and tripped ones set marks and apply their records through SetAdsControl. The
 * general record follows unless both marks are set, and the outcome is then mirrored into the
 * component's fields and logged. The other entry points adjust the same live record or apply parts
 * of it, so the order of calls decides which values remain.
 */
#include "DeviceSettingsManager.h"

#include <algorithm>
#include <cctype>

#include "DeviceSettingsPayload.h"
#include "LowEndDevicesPayload.h"
#include "config/AdConstants.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "services/DeviceQueries.h"
#include "services/Services.h"

namespace wt {
namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void Banner(const std::string& text) { Debug::Log("========== " + text + " ============="); }

// Remote JSON in a log line: its line breaks are only layout, and would split the line.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

} // namespace

void DeviceSettingsManager::Describe(TypeBuilder<DeviceSettingsManager>& t) {
    t.Field("_adsSettingsPrefab", &DeviceSettingsManager::_adsSettingsPrefab);
    t.Field("_adsSettings", &DeviceSettingsManager::_adsSettings);
    t.Field("deviceSettingsJson", &DeviceSettingsManager::deviceSettingsJson);
    t.Field("currentAndroidDevice", &DeviceSettingsManager::currentAndroidDevice);
    t.Field("lowendDevices", &DeviceSettingsManager::lowendDevices);
    t.Field("showProperity", &DeviceSettingsManager::showProperity);
    t.Field("lowEndDeviceSettings", &DeviceSettingsManager::lowEndDeviceSettings);
    t.Field("LimitAdsDeviceSettings", &DeviceSettingsManager::LimitAdsDeviceSettings);
    t.Field("LowMemoryAdsSettings", &DeviceSettingsManager::LowMemoryAdsSettings);
    t.Field("ShowBanner", &DeviceSettingsManager::ShowBanner);
    t.Field("ShowNativeBanner", &DeviceSettingsManager::ShowNativeBanner);
    t.Field("ShowStatic", &DeviceSettingsManager::ShowStatic);
    t.Field("ShowInterstitial", &DeviceSettingsManager::ShowInterstitial);
    t.Field("ShowRewarded", &DeviceSettingsManager::ShowRewarded);
    t.Field("ShowRewardedInterstitial", &DeviceSettingsManager::ShowRewardedInterstitial);
    t.Field("showAppOpenAd", &DeviceSettingsManager::showAppOpenAd);
    t.Method("ApplyDeviceSettings", &DeviceSettingsManager::ApplyDeviceSettings);
    t.Method("CheckDevice", &DeviceSettingsManager::CheckDevice);
    t.Method("ApplyAllAdsSettings", &DeviceSettingsManager::ApplyAllAdsSettings);
    t.Method("ApplyDeviceModelSettings", &DeviceSettingsManager::ApplyDeviceModelSettings);
    t.Method("ApplyLowMemorySettings", &DeviceSettingsManager::ApplyLowMemorySettings);
    t.Method("GetJsonText", &DeviceSettingsManager::GetJsonText);
}

// Points into the live copy, so the result must not be kept across MakeLiveCopy, which destroys
// that copy.
DeviceSettings* DeviceSettingsManager::Record() const { return _adsSettings ? &_adsSettings->deviceSettings : nullptr; }

// Replaces the live settings object with a fresh instance of the template, parented to this
// object. On failure it logs an error and leaves no live copy, so Record returns null afterwards.
bool DeviceSettingsManager::MakeLiveCopy() {
    if (_adsSettings) Destroy(&_adsSettings->gameObject());
    // Cleared at once, so that a failure further down does not leave a pointer to the destroyed
    // object.
    _adsSettings = nullptr;
    std::shared_ptr<const Template> prefab = _adsSettingsPrefab.empty() ? nullptr : Resources::Load(_adsSettingsPrefab);
    GameObject* copy = prefab ? Instantiate(*prefab, &gameObject()) : nullptr;
    AdsSettings* settings = copy ? copy->GetComponent<AdsSettings>() : nullptr;
    // One check covers three failures: no template loaded, no instance made, or an instance
    // without the AdsSettings component. Only the last leaves an object to destroy.
    if (!settings) {
        Debug::LogError(ObjectPath(gameObject()) + ": DeviceSettingsManager._adsSettingsPrefab '" + _adsSettingsPrefab +
                        "' is not an AdsSettings template");
        if (copy) Destroy(copy);
        return false;
    }
    _adsSettings = settings;
    return true;
}

// The entry points that scenes may bind work on the template's defaults when the
// decision has not run yet.
DeviceSettings* DeviceSettingsManager::RecordOrNewCopy() {
    if (!Record()) MakeLiveCopy();
    return Record();
}

// Starts the decision from a fresh template copy. If the payload cannot be read, it returns before
// CheckDevice, so the AdConstants variables keep their present values.
void DeviceSettingsManager::ApplyDeviceSettings() {
    if (!MakeLiveCopy()) return;
    // With no JSON set, the template's own defaults are written out and read back, so both cases
    // go through the same reader. The text stays in the field and is used again by a later call.
    if (deviceSettingsJson.empty()) deviceSettingsJson = DeviceSettingsPayload::Write(_adsSettings->deviceSettings);
    std::optional<DeviceSettings> payload = DeviceSettingsPayload::Read(deviceSettingsJson);
    if (!payload) {
        Debug::LogWarning("Device settings: no decision; every advert format stays allowed");
        return;
    }
    _adsSettings->deviceSettings = std::move(*payload);
    CheckDevice();
}

// Works in three stages: entries for the detected version, then the Any entries if none of those
// tripped, then the general record. The marks in AdConstants are not cleared first, so marks set
// earlier still count here.
void DeviceSettingsManager::CheckDevice() {
    DeviceSettings* record = RecordOrNewCopy();
    if (!record) return;
    // Overrides whatever platform the payload named, which also makes later model checks compare
    // the device model.
    record->platform = DeviceType::Android;
    const DeviceQueries& device = Services::Get<DeviceQueries>();
    const std::string description = device.operatingSystem();
    // The entries are copied: SetAdsControl logs and applies, nothing here may move the list.
    const std::vector<AndroidDevice> entries = record->androidSettings;
    bool tripped = false;
    for (const AndroidDevice& entry : entries) {
        std::string text = GetAndroidOSName(entry);
        // An Any entry gives empty text and is skipped here, since an empty string would be found
        // in every description. The match is by substring, so "Android OS 7.1" also matches a
        // description containing "Android OS 7.1.2".
        if (text.empty() || description.find(text) == std::string::npos) continue;
        Banner(text + " Detected");
        currentAndroidDevice = entry;
        // The call stands to the left of the or, so a further matching entry is still checked
        // after one has tripped.
        tripped = CheckHardware(entry, text, device) || tripped;
    }
    // The fallback also runs when a version matched but stayed above all its thresholds, not just
    // when no version matched.
    if (!tripped) {
        for (const AndroidDevice& entry : entries) {
            if (entry.os != AndroidOS::Any) continue;
            currentAndroidDevice = entry;
            CheckHardware(entry, AndroidOSName(AndroidOS::Any), device);
        }
    }
    // With only one mark set, the general record still runs after the tier's record and replaces
    // the shared switches. Both marks together keep the tier's values.
    if (!(AdConstants::isLowEndDevice && AdConstants::limitAds)) ApplyAllAdsSettings();
    MirrorAndSummarize();
}

// Tests memory, graphics memory and battery independently, so one device can trip several, and a
// value equal to its threshold counts. The result says whether a threshold was met, even if the
// marks attached to it are both false.
bool DeviceSettingsManager::CheckHardware(const AndroidDevice& device, std::string_view label,
                                          const DeviceQueries& queries) {
    const DeviceHardwareSettings& hw = device.deviceHardware;
    const std::string name(label);
    bool tripped = false;
    if (queries.systemMemorySize() <= hw.threshold_SystemMemory) {
        Banner(name + " Has low Ram than threshold");
        SetAdsControl(hw.onLowMemorySettings);
        tripped = true;
    }
    if (queries.graphicsMemorySize() <= hw.threshold_GraphicsMemory) {
        Banner(name + " Has low Graphics than threshold");
        SetAdsControl(hw.onlowGraphicsMemorySettings);
        tripped = true;
    }
    // The battery level is compared as a fraction: a threshold of 15 becomes 0.15. The default of
    // 0 trips only at a level of zero or below.
    if (queries.batteryLevel() <= static_cast<double>(hw.threshold_BatteryLevel) / 100.0) {
        Banner(name + " Has low Battery than threshold");
        SetAdsControl(hw.onLowBatterySettings);
        tripped = true;
    }
    return tripped;
}

// Marks are only ever raised here; a false value leaves an earlier mark standing. Both tests read
// the accumulated marks, so a call with just lowEndDevice set also applies the limit record if
// limitAds was set before. The limit record comes second and overwrites the low-end one.
void DeviceSettingsManager::SetAdsControl(const DeviceLowMemorySettings& marks) {
    DeviceSettings* record = RecordOrNewCopy();
    if (!record) return;
    if (marks.lowEndDevice) AdConstants::isLowEndDevice = true;
    if (marks.limitAds) AdConstants::limitAds = true;
    if (AdConstants::isLowEndDevice) {
        Banner("Applying Low End Settings");
        ApplyRecord(record->lowEndDeviceSettings);
    }
    if (AdConstants::limitAds) {
        Banner("Applying limit Ads Settings");
        ApplyRecord(record->limitadsettings);
    }
}

// Writes the shared switches plus the two that ApplyAllAdsSettings must leave untouched. A switch
// added to ApplySharedSwitches is therefore also overwritten by the general record.
void DeviceSettingsManager::ApplyRecord(const AdsControl& r) {
    ApplySharedSwitches(r);
    AdConstants::showAdaptiveBannerAd = r.adaptiveBanner;
    AdConstants::showSecondaryAppOpen = r.secondaryAppOpenAd;
}

void DeviceSettingsManager::ApplySharedSwitches(const AdsControl& r) {
    AdConstants::showBannerAd = r.banner;
    AdConstants::showNativeBannerAd = r.native;
    AdConstants::showStaticAd = r.staticAd;
    AdConstants::showInterstitialAd = r.interstitialAd;
    AdConstants::showRewardedAd = r.RewardedAd;
    AdConstants::showRewardedInterstitialAd = r.RewardedInterstitialAd;
    AdConstants::showMediationAppOpen = r.mediationAppOpenAd;
    AdConstants::adDelay = r.AdDelay;
}

void DeviceSettingsManager::ApplyAllAdsSettings() {
    DeviceSettings* record = RecordOrNewCopy();
    if (!record) return;
    Debug::Log("applying all settings");
    // The adaptive-banner and secondary app-open switches keep what a tier wrote.
    ApplySharedSwitches(record->allDevicesSettings);
    Debug::Log("applied all settings");
}

void DeviceSettingsManager::MirrorAndSummarize() {
    // In the order of the summary; the low-memory mark is set by its own step, not mirrored.
    struct Line {
        // Each row joins a label, the component field to fill and the address of the variable to
        // copy. Addresses are stored instead of values, so the static table reads the current
        // state on every call.
        const char* label;
        bool DeviceSettingsManager::*mirror;
        const bool* source;
    };
    static constexpr Line kLines[] = {
        {"Is Low End: ", &DeviceSettingsManager::lowEndDeviceSettings, &AdConstants::isLowEndDevice},
        {"Is Limit Ads: ", &DeviceSettingsManager::LimitAdsDeviceSettings, &AdConstants::limitAds},
        {"Is Low Memory Ads: ", &DeviceSettingsManager::LowMemoryAdsSettings, nullptr},
        {"Show Banner Ads: ", &DeviceSettingsManager::ShowBanner, &AdConstants::showBannerAd},
        {"show Native Banner Ad: ", &DeviceSettingsManager::ShowNativeBanner, &AdConstants::showNativeBannerAd},
        {"Show Static Ad: ", &DeviceSettingsManager::ShowStatic, &AdConstants::showStaticAd},
        {"Show Interstitial Ad: ", &DeviceSettingsManager::ShowInterstitial, &AdConstants::showInterstitialAd},
        {"Show Rewarded Ad: ", &DeviceSettingsManager::ShowRewarded, &AdConstants::showRewardedAd},
        {"Show Rewarded Interstitial Ad: ", &DeviceSettingsManager::ShowRewardedInterstitial,
         &AdConstants::showRewardedInterstitialAd},
        {"Show App Open Ad: ", &DeviceSettingsManager::showAppOpenAd, &AdConstants::showMediationAppOpen},
    };
    showProperity = true;
    Debug::Log("<================ Current Ads Settings ================>");
    for (const Line& line : kLines) {
        // A null source means the field keeps its own value and is only logged.
        if (line.source) this->*line.mirror = *line.source;
        Debug::Log(line.label + std::string(TrueFalse(this->*line.mirror)));
    }
    Debug::Log("<================ End ================>");
}

// Marks the device as low-end if its name contains an entry of the given list. Unreadable JSON
// returns before lowendDevices is replaced, so the previous list survives. The mirrored fields are
// not refreshed here.
void DeviceSettingsManager::ApplyDeviceModelSettings(std::string json) {
    std::optional<LowEndDevices> list = LowEndDevicesPayload::Read(json);
    if (!list) return;
    lowendDevices = std::move(*list);
    DeviceSettings* record = RecordOrNewCopy();
    if (!record) return;
    const DeviceQueries& device = Services::Get<DeviceQueries>();
    const std::string model = device.deviceModel();
    std::string text;
    if (record->platform == DeviceType::Android)
        text = model;
    else if (record->platform == DeviceType::Ios)
        text = device.operatingSystem();
    else
        return;
    Banner("Current Device: " + model + OneLine(json));
    const std::string lowered = Lower(text);
    for (const std::string& listed : lowendDevices.Devices) {
        // Both sides are lowered, so an entry "ab-12" matches the model "Maker AB-123".
        if (lowered.find(Lower(listed)) == std::string::npos) continue;
        Banner(model + " Falls in low End Devices");
        // Sets the low-end mark without the limit mark. One match is enough, and returning avoids
        // applying the records again for further matches.
        SetAdsControl(DeviceLowMemorySettings{true, false});
        return;
    }
}

// Uses Record, not RecordOrNewCopy, so without a live copy it does nothing. The record overwrites
// the switches from earlier steps, while the marks in AdConstants stay as they were.
void DeviceSettingsManager::ApplyLowMemorySettings() {
    DeviceSettings* record = Record();
    if (!record) return;
    Banner("Applying Low Memory Ads Settings");
    LowMemoryAdsSettings = true;
    ApplyRecord(record->lowMemorySettings);
}

// Stores a new payload in the live record without applying it; the switches change only when a
// later step reads the record. The allDevicesSettings record is not copied and keeps its present
// value.
void DeviceSettingsManager::GetJsonText(std::string json) {
    std::optional<DeviceSettings> payload = DeviceSettingsPayload::Read(json);
    if (!payload) return;
    DeviceSettings* record = RecordOrNewCopy();
    if (!record) return;
    record->platform = payload->platform;
    record->androidSettings = std::move(payload->androidSettings);
    record->iosSettings = std::move(payload->iosSettings);
    record->lowEndDeviceSettings = payload->lowEndDeviceSettings;
    record->limitadsettings = payload->limitadsettings;
    record->lowMemorySettings = payload->lowMemorySettings;
    // A payload without Android entries names no version.
    std::string first =
        record->androidSettings.empty() ? "" : std::string(AndroidOSName(record->androidSettings[0].os));
    Debug::Log("Device settings are: " + first);
}

// Gives the text to look for in the operating system description, not the enum's own name:
// Android_10 becomes "Android OS 10". The table is indexed by enum value, so its order must follow
// AndroidOS.
std::string DeviceSettingsManager::GetAndroidOSName(const AndroidDevice& androidDevice) {
    static const char* const kTexts[] = {"",
                                         "Android OS 5.0",
                                         "Android OS 5.1",
                                         "Android OS 6.0",
                                         "Android OS 7.0",
                                         "Android OS 7.1",
                                         "Android OS 8.0",
                                         "Android OS 8.1",
                                         "Android OS 9.0",
                                         "Android OS 10",
                                         "Android OS 11",
                                         "Android OS 12"};
    auto i = static_cast<int>(androidDevice.os);
    // The range check keeps values outside the enum from indexing past the table; they give empty
    // text, as Any does, which CheckDevice skips.
    return i >= 1 && i <= 11 ? kTexts[i] : "";
}

} // namespace wt
