/*
 * Feeds broken, partial and complete JSON to the two payload readers and checks what survives.
 * Text with an unusable outer shape gives an empty optional, while a bad part inside a usable
 * payload costs only that part: a field keeps its default and a list entry is dropped. For device
 * settings both outcomes are also checked through their warnings. The round trip starts from the
 * shipped template, goes through Write and Read, and compares the results in FieldCodec form.
 */
#include "config/DeviceSettingsPayload.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ConfigWorld.h"
#include "config/LowEndDevicesPayload.h"

namespace wt {
namespace {

using nlohmann::json;
using DeviceSettingsPayloadTest = ConfigWorld;

// The comma is already written, so rest must hold at least one member and must not close the outer
// object.
std::string WithPlatform(const std::string& rest) { return R"({"platform": "Android", )" + rest + "}"; }

TEST_F(DeviceSettingsPayloadTest, PayloadsThatCannotBeUsedAtAll) {
    // The platform must be the exact text "Android": other case, a number or a digit text is
    // refused. The 5000 brackets also form an array, yet the warning is about depth, so depth is
    // judged before shape. Forty levels under a valid platform are refused too.
    const struct {
        std::string text;
        const char* warning;
    } cases[] = {
        {"{\"platform\": \"Android\"", "not valid JSON"},
        {"", "not valid JSON"},
        {"[{\"platform\": \"Android\"}]", "not a JSON object"},
        {"\"Android\"", "not a JSON object"},
        {"{}", "\"platform\""},
        {R"({"platform": "Windows"})", "\"platform\""},
        {R"({"platform": "android"})", "\"platform\""},
        {R"({"platform": 0})", "\"platform\""},
        {R"({"platform": "2"})", "\"platform\""},
        {std::string(5000, '[') + std::string(5000, ']'), "nests deeper"},
        {WithPlatform(R"("androidSettings": )" + std::string(40, '[') + std::string(40, ']')), "nests deeper"},
    };
    for (const auto& c : cases) {
        ClearLog();
        // Only the first 60 characters are printed, as one case is 10000 characters long.
        EXPECT_FALSE(DeviceSettingsPayload::Read(c.text)) << c.text.substr(0, 60);
        EXPECT_TRUE(LogContains(c.warning, LogType::Warning)) << c.text.substr(0, 60);
    }
}

TEST_F(DeviceSettingsPayloadTest, BadPartsKeepTheirDefaults) {
    // Of the seven entries, 0 to 4 are dropped: an unknown name, no os, a number instead of text,
    // a digit text outside the known values, and a string instead of an object. Entries 5 and 6
    // remain and become indexes 0 and 1, while the warnings keep the payload's own indexes.
    auto s = DeviceSettingsPayload::Read(WithPlatform(R"(
        "androidSettings": [
            {"os": "Android_13"},
            {"deviceHardware": {}},
            {"os": 9},
            {"os": "12"},
            "Android_9_0",
            {"os": "9", "deviceHardware": {"threshold_SystemMemory": "2GB", "threshold_GraphicsMemory": 99999999999,
                                           "onLowMemorySettings": {"lowEndDevice": 1, "limitAds": true},
                                           "onLowBatterySettings": [true]}},
            {"os": "Android_5_1", "deviceHardware": {"threshold_SystemMemory": 1.5e3, "threshold_BatteryLevel": 90},
             "threshold_BatteryLevel": 35}
        ],
        "iosSettings": {"os": "IOS_11"},
        "allDevicesSettings": 5,
        "lowEndDeviceSettings": {"AdDelay": -2147483649, "banner": "yes", "interstitialAd": true},
        "limitadsettings": {"AdDelay": 2147483647, "ApplovinAppOpenAd": true, "AdmobAppOpenAd": true,
                            "mediationAppOpenAd": false, "unknownKey": {"deep": [1, 2]}})"));
    ASSERT_TRUE(s);
    ASSERT_EQ(s->androidSettings.size(), 2u) << "entries without a known os are left out";
    const AndroidDevice& ten = s->androidSettings[0];
    EXPECT_EQ(ten.os, AndroidOS::Android_10) << "\"9\" is the value 9";
    // "2GB" is not a number, so the default of 2048 stays.
    EXPECT_EQ(ten.deviceHardware.threshold_SystemMemory, 2048);
    // 99999999999 does not fit an int and is ignored rather than cut down, leaving the default
    // 512.
    EXPECT_EQ(ten.deviceHardware.threshold_GraphicsMemory, 512);
    // The number 1 does not count as true. The valid flag beside it is still read.
    EXPECT_FALSE(ten.deviceHardware.onLowMemorySettings.lowEndDevice);
    EXPECT_TRUE(ten.deviceHardware.onLowMemorySettings.limitAds);
    EXPECT_EQ(ten.deviceHardware.threshold_BatteryLevel, 20) << "the entry's own default";
    const AndroidDevice& five = s->androidSettings[1];
    // 1.5e3 equals 1500 but is written as a floating-point number, so it is not taken and the
    // default remains.
    EXPECT_EQ(five.deviceHardware.threshold_SystemMemory, 2048);
    EXPECT_EQ(five.deviceHardware.threshold_BatteryLevel, 35) << "the entry's value replaces the hardware one";
    EXPECT_TRUE(s->iosSettings.empty());
    EXPECT_EQ(s->allDevicesSettings.AdDelay, 0);
    EXPECT_FALSE(s->allDevicesSettings.banner);
    // The payload gives -2147483649, one below the smallest int; the largest int, 2147483647, is
    // accepted further down.
    EXPECT_EQ(s->lowEndDeviceSettings.AdDelay, 0);
    EXPECT_FALSE(s->lowEndDeviceSettings.banner);
    EXPECT_TRUE(s->lowEndDeviceSettings.interstitialAd);
    EXPECT_EQ(s->limitadsettings.AdDelay, 2147483647);
    // The payload also has the field's own name set to false. The result is true, so that key has
    // no effect.
    EXPECT_TRUE(s->limitadsettings.mediationAppOpenAd) << "read from ApplovinAppOpenAd";
    EXPECT_TRUE(s->limitadsettings.secondaryAppOpenAd) << "read from AdmobAppOpenAd";
    EXPECT_FALSE(s->lowMemorySettings.banner) << "an absent record is all off";
    for (const char* warned :
         {"androidSettings[0] left out: unknown \"os\" \"Android_13\"", "androidSettings[1] left out",
          "androidSettings[2] left out", "androidSettings[3] left out", "androidSettings[4] left out",
          "androidSettings[5].deviceHardware.threshold_SystemMemory ignored",
          "androidSettings[5].deviceHardware.threshold_GraphicsMemory ignored: out of range",
          "onLowMemorySettings.lowEndDevice ignored", "onLowBatterySettings ignored", "iosSettings ignored",
          "allDevicesSettings ignored", "lowEndDeviceSettings.AdDelay", "lowEndDeviceSettings.banner"})
        EXPECT_TRUE(LogContains(warned, LogType::Warning)) << warned;
}

TEST_F(DeviceSettingsPayloadTest, TheShippedTemplateSurvivesItsOwnPayloadFormat) {
    std::ifstream in(std::string(WT_ASSETS_DIR) + "/AdsSettings.json");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    json authored = json::parse(text.str())["components"][0]["deviceSettings"];
    DeviceSettings original;
    FieldCodec<DeviceSettings>::Read(original, authored, SceneRefResolver{});
    // Entry 0 is read below, and an empty list would make the round trip prove little.
    ASSERT_FALSE(original.androidSettings.empty());

    std::string payload = DeviceSettingsPayload::Write(original);
    json j = json::parse(payload);
    EXPECT_TRUE(j["allDevicesSettings"].contains("ApplovinAppOpenAd"));
    EXPECT_TRUE(j["allDevicesSettings"].contains("AdmobAppOpenAd"));
    EXPECT_FALSE(j["allDevicesSettings"].contains("mediationAppOpenAd"));
    // The battery threshold is also written on the entry itself. Read lets that value win over the
    // hardware one, so both must agree for the round trip to hold.
    EXPECT_EQ(j["androidSettings"][0]["threshold_BatteryLevel"],
              original.androidSettings[0].deviceHardware.threshold_BatteryLevel);

    auto back = DeviceSettingsPayload::Read(payload);
    ASSERT_TRUE(back);
    // Comparing the two JSON forms covers every field the codec writes, without a comparison
    // operator on the structs.
    EXPECT_EQ(FieldCodec<DeviceSettings>::Write(*back), FieldCodec<DeviceSettings>::Write(original));
    // Write must produce nothing that Read complains about.
    EXPECT_FALSE(LogContains("Device settings", LogType::Warning));
}

TEST_F(DeviceSettingsPayloadTest, LowEndList) {
    // Text that is not an object gives no list. An object with Devices absent or of the wrong type
    // gives the two built-in names, but an explicit empty list stays empty. Within a list, blanks
    // and non-strings are dropped and the order is kept.
    const struct {
        const char* text;
        bool read;
        std::vector<std::string> models;
    } cases[] = {
        {"not json", false, {}},
        {R"(["Vivo 2007"])", false, {}},
        {"{}", true, {"Vivo 2007", "OPPO CPH1853"}},
        {R"({"Devices": "OPPO"})", true, {"Vivo 2007", "OPPO CPH1853"}},
        {R"({"Devices": ["Redmi 9A", 7, "", "   ", null, "itel A25"]})", true, {"Redmi 9A", "itel A25"}},
        {R"({"Devices": []})", true, {}},
    };
    for (const auto& c : cases) {
        auto list = LowEndDevicesPayload::Read(c.text);
        // Must stop on a mismatch for the row; the models are compared only when a list was read.
        ASSERT_EQ(list.has_value(), c.read) << c.text;
        if (list) {
            EXPECT_EQ(list->Devices, c.models) << c.text;
        }
    }
}

} // namespace
} // namespace wt
