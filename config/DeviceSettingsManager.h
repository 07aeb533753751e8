#pragma once

#include <string>
#include <string_view>

#include "AdsSettings.h"
#include "LowEndDevices.h"
#include "PlatformDevice.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace wt {

class DeviceQueries;

// Decides once per run which advert formats this device may show and how far apart
// interstitials must be, from the device-settings payload (or the AdsSettings template's
// defaults), and writes the outcome into AdConstants.
class DeviceSettingsManager : public Component {
public:
    std::string _adsSettingsPrefab; // template path
    Ref<AdsSettings> _adsSettings;  // the live copy
    std::string deviceSettingsJson;
    AndroidDevice currentAndroidDevice;
    LowEndDevices lowendDevices;
    // A read-only mirror of the outcome, for inspection.
    bool showProperity = false;
    bool lowEndDeviceSettings = false;
    bool LimitAdsDeviceSettings = false;
    bool LowMemoryAdsSettings = false;
    bool ShowBanner = false;
    bool ShowNativeBanner = false;
    bool ShowStatic = false;
    bool ShowInterstitial = false;
    bool ShowRewarded = false;
    bool ShowRewardedInterstitial = false;
    bool showAppOpenAd = false;

    void ApplyDeviceSettings();
    void CheckDevice();
    void SetAdsControl(const DeviceLowMemorySettings& marks);
    void ApplyAllAdsSettings();
    void ApplyDeviceModelSettings(std::string json);
    void ApplyLowMemorySettings();
    void GetJsonText(std::string json);
    static std::string GetAndroidOSName(const AndroidDevice& androidDevice);

    static void Describe(TypeBuilder<DeviceSettingsManager>& t);

private:
    DeviceSettings* Record() const;
    bool MakeLiveCopy();
    DeviceSettings* RecordOrNewCopy();
    bool CheckHardware(const AndroidDevice& device, std::string_view label, const DeviceQueries& queries);
    void ApplyRecord(const AdsControl& record);
    // Every switch of a record but the adaptive banner and the secondary app-open.
    static void ApplySharedSwitches(const AdsControl& record);
    void MirrorAndSummarize();
};

} // namespace wt
