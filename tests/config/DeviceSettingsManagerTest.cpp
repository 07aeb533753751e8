/*
 * Runs DeviceSettingsManager against payload texts, device profiles and a template asset, then
 * reads the outcome from the static AdConstants values, the log and the manager's own fields.
 * SetUp writes the template before a test body starts, and Manager() points a new manager at it by
 * name. AdConstants outlives a single manager, so tests that loop over cases reset it and clear
 * the log first; otherwise a flag or line from one case could satisfy the next. The four records
 * built here have different delays (1, 30, 60 and 45), so adDelay tells which record wrote last.
 */
#include "config/DeviceSettingsManager.h"

#include <gtest/gtest.h>

#include "ConfigWorld.h"
#include "config/AdConstants.h"
#include "config/DeviceSettingsPayload.h"

namespace wt {
namespace {

using nlohmann::json;
using Marks = DeviceLowMemorySettings;

constexpr const char* kAndroid10 = "Android OS 10 / API-29 (QKQ1.190910.002)";
// The first flag marks the device as low end and the second limits its ads; the decision table
// expects exactly these outcomes when an entry trips.
constexpr Marks kNone{false, false}, kLowEnd{true, false}, kLimit{false, true}, kBoth{true, true};

// Builds one version entry. A memory threshold of 0 cannot be reached by a device that reports
// memory, so such an entry tests the battery alone; the default battery threshold of 0 likewise
// stays quiet unless the level is unknown.
AndroidDevice Entry(AndroidOS os, int memory, Marks onMemory, int battery = 0, Marks onBattery = kNone) {
    AndroidDevice d;
    d.os = os;
    d.deviceHardware.threshold_SystemMemory = memory;
    d.deviceHardware.onLowMemorySettings = onMemory;
    // Takes graphics memory out of the decision: Device() reports 1024 MB, which is above 0.
    d.deviceHardware.threshold_GraphicsMemory = 0;
    d.deviceHardware.threshold_BatteryLevel = battery;
    d.deviceHardware.onLowBatterySettings = onBattery;
    return d;
}

// Builds one record from the values that the tests tell apart; the remaining ad kinds follow the
// banner flag or are fixed.
AdsControl Control(int delay, bool banner, bool adaptive, bool secondary) {
    AdsControl c;
    c.AdDelay = delay;
    c.banner = banner;
    c.adaptiveBanner = adaptive;
    c.native = c.staticAd = c.interstitialAd = c.RewardedInterstitialAd = c.mediationAppOpenAd = banner;
    // On in every record, so rewarded ads must stay on whichever record is applied.
    c.RewardedAd = true;
    c.secondaryAppOpenAd = secondary;
    return c;
}

// All devices: everything on, 1 s. Low end: 30 s, banner off, adaptive and secondary off.
// Limited: 60 s, banner off, adaptive and secondary on (so each record shows where it landed).
DeviceSettings Settings(std::vector<AndroidDevice> entries) {
    DeviceSettings s;
    s.androidSettings = std::move(entries);
    s.allDevicesSettings = Control(1, true, true, true);
    s.lowEndDeviceSettings = Control(30, false, false, false);
    s.limitadsettings = Control(60, false, true, true);
    // The record for ApplyLowMemorySettings. No row of the decision table expects its 45 s.
    s.lowMemorySettings = Control(45, true, false, false);
    return s;
}

class DeviceSettingsManagerTest : public ConfigWorld {
protected:
    void SetUp() override {
        // A device with 1024 MB or less gets both flags from the template, while one with 8192 MB
        // gets neither. Tests that send no payload depend on this.
        DeviceSettings templateSettings = Settings({Entry(AndroidOS::Any, 1024, kBoth)});
        // The asset holds the settings in FieldCodec form, with the fields under their own names.
        // The payload form made by DeviceSettingsPayload::Write renames two of them, so the two
        // texts are not interchangeable.
        WriteAsset(
            "AdsSettings",
            json{{"name", "AdsSettings"},
                 {"components",
                  {{{"type", "AdsSettings"}, {"deviceSettings", FieldCodec<DeviceSettings>::Write(templateSettings)}}}}}
                .dump());
    }

    // Makes a new object on each call, so a payload text or loaded template from an earlier case
    // is not carried over. Its payload starts out empty, which makes the manager fall back to the
    // template.
    DeviceSettingsManager* Manager() {
        auto* m = MakeObjectWith<DeviceSettingsManager>("AdController");
        m->_adsSettingsPrefab = "AdsSettings";
        return m;
    }
    // The battery level is a fraction while the thresholds are percentages: 0.15 counts as 15 and
    // is under 20, 0.25 counts as 25 and is not. A level of -1 means unknown.
    void Device(int memory, float battery, std::string os = kAndroid10) {
        DeviceProfile p;
        p.systemMemorySize = memory;
        p.graphicsMemorySize = 1024;
        p.batteryLevel = battery;
        p.operatingSystem = std::move(os);
        p.deviceModel = "Pixel 3a";
        device->SetProfile(p);
    }
};

// One device and its records; by default a plain Android 10 device on a full battery
// that lands on the all-devices record.
struct Decision {
    // The table uses designated initialisers, which must follow the declaration order, so moving a
    // field here breaks rows that name it.
    const char* name;
    int memory;
    float battery = 0.9f;
    const char* os = kAndroid10;
    std::vector<AndroidDevice> entries;
    bool lowEnd = false;
    bool limit = false;
    int adDelay = 1;
    bool banner = true;
    bool adaptive = true;    // adaptive and secondary app-open banners: only a tier writes them
    // An empty text turns its log check off.
    const char* line = "";   // logged
    const char* absent = ""; // never logged
};

TEST_F(DeviceSettingsManagerTest, DecisionTable) {
    // Entries for the device's version are tested first, and Any entries only if those tripped
    // nothing. With both flags set the limit record stands: 60 s, banner off. With one flag the
    // tier's record is followed by the all-devices record, which rewrites delay and banner but not
    // adaptive or secondary. Low end alone therefore ends at 1 s with the banner on and adaptive
    // still off from the 30 s record; limit alone also ends at 1 s, with adaptive on.
    const Decision cases[] = {
        {.name = "memory at the threshold is low",
         .memory = 2048,
         .entries = {Entry(AndroidOS::Android_10, 2048, kLowEnd)},
         .lowEnd = true,
         .adaptive = false,
         .line = "========== Android OS 10 Has low Ram than threshold ============="},
        {.name = "memory above the threshold",
         .memory = 2049,
         .entries = {Entry(AndroidOS::Android_10, 2048, kLowEnd)},
         .line = "========== Android OS 10 Detected =============",
         .absent = "Has low Ram"},
        {.name = "battery 0.15 under 20",
         .memory = 8192,
         .battery = 0.15f,
         .entries = {Entry(AndroidOS::Android_10, 0, kNone, 20, kLimit)},
         .limit = true,
         .line = "========== Android OS 10 Has low Battery than threshold ============="},
        {.name = "battery 0.25 over 20",
         .memory = 8192,
         .battery = 0.25f,
         .entries = {Entry(AndroidOS::Android_10, 0, kNone, 20, kLimit)},
         .absent = "Has low Battery"},
        {.name = "battery unknown always trips",
         .memory = 8192,
         .battery = -1.0f,
         .entries = {Entry(AndroidOS::Android_10, 0, kNone, 0, kLimit)},
         .limit = true,
         .line = "Has low Battery than threshold"},
        {.name = "5.0 does not match 5.1",
         .memory = 1024,
         .os = "Android OS 5.1 / API-22",
         .entries = {Entry(AndroidOS::Android_5_0, 8192, kBoth)},
         .line = "applying all settings",
         .absent = "Detected"},
        {.name = "low end alone: the all-devices record wins but for adaptive and secondary",
         .memory = 1024,
         .entries = {Entry(AndroidOS::Android_10, 2048, kLowEnd)},
         .lowEnd = true,
         .adaptive = false,
         .line = "Applying Low End Settings"},
        {.name = "low end and limit: the limit record, all-devices not applied",
         .memory = 1024,
         .entries = {Entry(AndroidOS::Android_10, 2048, kBoth)},
         .lowEnd = true,
         .limit = true,
         .adDelay = 60,
         .banner = false,
         .line = "========== Applying limit Ads Settings =============",
         .absent = "applying all settings"},
        {.name = "Any entries are tested after a matched version that tripped nothing",
         .memory = 1024,
         .entries = {Entry(AndroidOS::Android_10, 512, kLowEnd), Entry(AndroidOS::Any, 2048, kLimit)},
         .limit = true,
         .line = "========== Any Has low Ram than threshold ============="},
        {.name = "Any entries wait when a version tripped",
         .memory = 1024,
         .entries = {Entry(AndroidOS::Android_10, 2048, kLowEnd), Entry(AndroidOS::Any, 2048, kLimit)},
         .lowEnd = true,
         .adaptive = false,
         .absent = "Any Has low"},
        {.name = "no entry matches and none is Any",
         .memory = 512,
         .battery = -1.0f,
         .os = "Linux 6.1",
         .entries = {Entry(AndroidOS::Android_12, 8192, kBoth)},
         .line = "applied all settings",
         .absent = "Has low"},
    };
    for (const auto& c : cases) {
        // Turns adaptive and secondary back on, which is what rows without a tripped entry expect,
        // as the all-devices record does not write them.
        AdConstants::ResetVariables();
        ClearLog();
        Device(c.memory, c.battery, c.os);
        DeviceSettingsManager* m = Manager();
        // Sent as payload text rather than assigned, so each row also passes through the payload
        // reader.
        m->deviceSettingsJson = DeviceSettingsPayload::Write(Settings(c.entries));
        m->ApplyDeviceSettings();
        EXPECT_EQ(AdConstants::isLowEndDevice, c.lowEnd) << c.name;
        EXPECT_EQ(AdConstants::limitAds, c.limit) << c.name;
        EXPECT_EQ(AdConstants::adDelay, c.adDelay) << c.name;
        EXPECT_EQ(AdConstants::showBannerAd, c.banner) << c.name;
        EXPECT_EQ(AdConstants::showAdaptiveBannerAd, c.adaptive) << c.name;
        // Shares the expectation with adaptive because every record gives the two flags the same
        // value.
        EXPECT_EQ(AdConstants::showSecondaryAppOpen, c.adaptive) << c.name;
        EXPECT_TRUE(AdConstants::showRewardedAd) << c.name;
        if (*c.line) {
            EXPECT_TRUE(LogContains(c.line)) << c.name;
        }
        if (*c.absent) {
            EXPECT_FALSE(LogContains(c.absent)) << c.name;
        }
        // The manager keeps its own copy of the outcome, which has to agree with AdConstants.
        EXPECT_EQ(m->lowEndDeviceSettings, c.lowEnd) << c.name;
        EXPECT_EQ(m->ShowBanner, c.banner) << c.name;
    }
}

// 2048 MB is at the threshold of 2048, so both flags trip and the limit record applies. That
// record turns everything in the block off except rewarded ads.
TEST_F(DeviceSettingsManagerTest, TheSummaryBlock) {
    Device(2048, 0.9f);
    DeviceSettingsManager* m = Manager();
    m->deviceSettingsJson = DeviceSettingsPayload::Write(Settings({Entry(AndroidOS::Android_10, 2048, kBoth)}));
    m->ApplyDeviceSettings();
    std::vector<std::string> tail;
    for (const LogLine& l : logLines()) tail.push_back(l.text);
    // Guards the next step: with fewer than 12 lines, end() - 12 would point before the start of
    // the vector.
    ASSERT_GE(tail.size(), 12u);
    // Keeps the last 12 lines, so the block must be the final thing logged and be complete and in
    // order.
    tail.erase(tail.begin(), tail.end() - 12);
    EXPECT_EQ(tail, (std::vector<std::string>{"<================ Current Ads Settings ================>",
                                              "Is Low End: True", "Is Limit Ads: True", "Is Low Memory Ads: False",
                                              "Show Banner Ads: False", "show Native Banner Ad: False",
                                              "Show Static Ad: False", "Show Interstitial Ad: False",
                                              "Show Rewarded Ad: True", "Show Rewarded Interstitial Ad: False",
                                              "Show App Open Ad: False", "<================ End ================>"}));
}

TEST_F(DeviceSettingsManagerTest, AnEmptyPayloadUsesTheTemplate) {
    Device(1024, 0.9f);
    DeviceSettingsManager* m = Manager();
    m->ApplyDeviceSettings();
    // The manager stores the template as payload text in its own field, with the version written
    // by name.
    EXPECT_EQ(json::parse(m->deviceSettingsJson)["androidSettings"][0]["os"], "Any");
    EXPECT_TRUE(AdConstants::isLowEndDevice && AdConstants::limitAds) << "the template's Any entry: 1024 MB";
    // Stops the test here if no template was loaded, since the next check dereferences it.
    ASSERT_TRUE(m->_adsSettings);
    // The loaded template hangs under the manager's object instead of standing alone in the scene.
    EXPECT_EQ(m->_adsSettings->gameObject().parent(), &m->gameObject());
}

// The device is one that would trip almost any entry: 512 MB and an unknown battery. A fallback to
// the template would set both flags, as 512 is under 1024, so clear flags show that a bad payload
// is not replaced by the template.
TEST_F(DeviceSettingsManagerTest, UnusablePayloadsMakeNoDecision) {
    Device(512, -1.0f);
    for (const char* payload : {"{not json", "[]", R"({"androidSettings": []})", R"({"platform": "Windows"})"}) {
        AdConstants::ResetVariables();
        ClearLog();
        DeviceSettingsManager* m = Manager();
        m->deviceSettingsJson = payload;
        m->ApplyDeviceSettings();
        EXPECT_TRUE(LogContains("no decision", LogType::Warning)) << payload;
        // Needed beside the delay check below: 1 s is both the reset value and the all-devices
        // delay, so only the absent summary shows that no record was applied.
        EXPECT_FALSE(LogContains("Current Ads Settings")) << payload;
        EXPECT_FALSE(AdConstants::isLowEndDevice || AdConstants::limitAds) << payload;
        EXPECT_TRUE(AdConstants::showBannerAd && AdConstants::showInterstitialAd && AdConstants::showMediationAppOpen);
        EXPECT_EQ(AdConstants::adDelay, 1) << payload;
    }
}

TEST_F(DeviceSettingsManagerTest, AMissingTemplateIsAContentErrorWithoutADecision) {
    Device(512, 0.9f);
    // Built by hand because Manager() would set the name of an asset that exists. The payload is
    // left empty so that the template is needed.
    auto* m = MakeObjectWith<DeviceSettingsManager>("AdController");
    m->_adsSettingsPrefab = "NoSuchTemplate";
    m->ApplyDeviceSettings();
    EXPECT_TRUE(LogContains("is not an AdsSettings template", LogType::Error));
    EXPECT_EQ(AdConstants::adDelay, 1);
}

// Both sides are compared in lower case, and the device's name must contain the listed name, not
// the other way round. "OPPO CPH185" is one digit short of "OPPO CPH1853" and so does not match.
TEST_F(DeviceSettingsManagerTest, ModelListMatchesInLowerCaseAndAsASubstring) {
    const struct {
        const char* model;
        bool lowEnd;
    } cases[] = {
        {"oppo cph1853", true}, {"Realme OPPO CPH1853 (2019)", true}, {"OPPO CPH185", false}, {"Pixel 7", false}};
    for (const auto& c : cases) {
        AdConstants::ResetVariables();
        ClearLog();
        DeviceProfile p;
        p.deviceModel = c.model;
        device->SetProfile(p);
        DeviceSettingsManager* m = Manager();
        m->ApplyDeviceModelSettings(R"({"Devices": ["Vivo 2007", "OPPO CPH1853"]})");
        EXPECT_EQ(AdConstants::isLowEndDevice, c.lowEnd) << c.model;
        EXPECT_FALSE(AdConstants::limitAds) << c.model;
        EXPECT_TRUE(LogContains(std::string("========== Current Device: ") + c.model + "{")) << c.model;
        // Compares the presence of the line with the expectation, so it also fails when the line
        // appears for a device that is not listed.
        EXPECT_EQ(LogContains(std::string("========== ") + c.model + " Falls in low End Devices ============="),
                  c.lowEnd)
            << c.model;
        if (c.lowEnd) {
            // Unlike a decision by thresholds, a match by model is not followed by the all-devices
            // record, so the 30 s stay.
            EXPECT_EQ(AdConstants::adDelay, 30) << "the template's low-end record";
        }
    }
}

TEST_F(DeviceSettingsManagerTest, ABlankModelNameMarksNoDevice) {
    DeviceProfile p;
    p.deviceModel = "Pixel 7";
    device->SetProfile(p);
    // Matching is by substring and "Pixel 7" contains a space, so the entry " " would mark this
    // device if the reader kept it.
    Manager()->ApplyDeviceModelSettings(R"({"Devices": ["", " "]})");
    EXPECT_FALSE(AdConstants::isLowEndDevice);
    EXPECT_TRUE(LogContains("left out", LogType::Warning));
}

TEST_F(DeviceSettingsManagerTest, GetJsonTextLoadsWithoutDeciding) {
    DeviceSettingsManager* m = Manager();
    DeviceSettings payload = Settings({Entry(AndroidOS::Android_9_0, 2048, kBoth)});
    // A delay that no other record uses: if GetJsonText copied this record, 99 would show in the
    // live settings instead of the template's 1.
    payload.allDevicesSettings.AdDelay = 99;
    m->GetJsonText(DeviceSettingsPayload::Write(payload));
    EXPECT_TRUE(LogContains("Device settings are: Android_9_0"));
    ASSERT_TRUE(m->_adsSettings);
    // The entries here come from the payload, replacing the template's single Any entry.
    const DeviceSettings& live = m->_adsSettings->deviceSettings;
    EXPECT_EQ(live.androidSettings.at(0).os, AndroidOS::Android_9_0);
    EXPECT_EQ(live.limitadsettings.AdDelay, 60);
    EXPECT_EQ(live.allDevicesSettings.AdDelay, 1) << "the all-devices record is left as it was";
    EXPECT_FALSE(AdConstants::isLowEndDevice);
    EXPECT_FALSE(LogContains("Current Ads Settings"));

    m->GetJsonText(R"({"platform": "Android"})");
    EXPECT_TRUE(LogContains("Device settings are: ")) << "no entries: no version to name";
}

TEST_F(DeviceSettingsManagerTest, LowMemorySettingsApplyTheirRecordOnly) {
    DeviceSettingsManager* m = Manager();
    // Does nothing before settings are loaded; the call only has an effect after
    // ApplyDeviceSettings below has loaded the template.
    m->ApplyLowMemorySettings();
    EXPECT_FALSE(LogContains("Applying Low Memory")) << "nothing loaded yet";
    // 8192 MB and a battery at 90 percent trip nothing in the template, so the flags checked at
    // the end stay clear and the changes come from the low-memory record.
    Device(8192, 0.9f);
    m->ApplyDeviceSettings();
    m->ApplyLowMemorySettings();
    EXPECT_TRUE(LogContains("========== Applying Low Memory Ads Settings ============="));
    EXPECT_TRUE(m->LowMemoryAdsSettings);
    EXPECT_EQ(AdConstants::adDelay, 45);
    EXPECT_FALSE(AdConstants::showAdaptiveBannerAd);
    EXPECT_FALSE(AdConstants::isLowEndDevice || AdConstants::limitAds);
}

// Up to 9.0 the text carries a minor number, from 10 on it does not. Any and values without an
// enumerator give an empty text. The cast of 12 is not Android_12: enumerator values are
// positions, and 9, for example, is Android_10.
TEST_F(DeviceSettingsManagerTest, AndroidVersionTexts) {
    const struct {
        AndroidOS os;
        const char* text;
    } cases[] = {{AndroidOS::Any, ""},
                 {AndroidOS::Android_5_0, "Android OS 5.0"},
                 {AndroidOS::Android_8_1, "Android OS 8.1"},
                 {AndroidOS::Android_9_0, "Android OS 9.0"},
                 {AndroidOS::Android_10, "Android OS 10"},
                 {AndroidOS::Android_12, "Android OS 12"},
                 {static_cast<AndroidOS>(12), ""},
                 {static_cast<AndroidOS>(-1), ""}};
    for (const auto& c : cases) {
        AndroidDevice d;
        d.os = c.os;
        EXPECT_EQ(DeviceSettingsManager::GetAndroidOSName(d), c.text) << static_cast<int>(c.os);
    }
}

} // namespace
} // namespace wt
