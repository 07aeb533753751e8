// The shipped first scene and settings on a running game, steered through the driver.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ConfigWorld.h"
#include "config/DeviceSettingsPayload.h"
#include "config/SwitchesCommands.h"
#include "driver/Driver.h"
#include "engine/EngineTypes.h"
#include "engine/SceneManager.h"
#include "services/ServiceSetup.h"

namespace wt {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads a whole file under WT_ASSETS_DIR as text. A file that cannot be opened gives empty text,
// which json::parse then throws on, so a wrong path fails the test that asked for it.
std::string Shipped(const std::string& relative) {
    std::ifstream in(fs::path(WT_ASSETS_DIR) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class StartupDriverTest : public ConfigWorld {
protected:
    // The order counts: the scene and settings files must be in place before the engine restarts,
    // and the engine types registered before Splash is loaded from them. The driver comes last
    // because it wraps the running engine and needs the objects that Install returned.
    void SetUp() override {
        for (const char* asset : {"Scenes", "Scenes/Splash", "AdsSettings"})
            WriteAsset(asset, Shipped(std::string(asset) + ".json"));
        RestartEngine(); // reads the build list
        RegisterEngineTypes();
        auto installed = ServiceSetup::Install(json::parse(Shipped("settings.default.json")),
                                               [](std::string_view) { return std::string(); });
        // A fatal failure here makes gtest skip the test body, so no test reaches Send with a null
        // driver. TearDown still runs, and resetting an empty pointer does nothing.
        ASSERT_TRUE(engine().scenes().LoadNow("Splash")) << engine().scenes().lastError();
        driver = std::make_unique<Driver>(engine());
        AddSwitchesCommands(*driver, installed.remoteConfig, installed.device);
    }
    void TearDown() override { driver.reset(); }

    // Commands and answers both cross as JSON text, so a test goes through the driver's own
    // parsing. An answer that is not JSON throws and fails the test.
    json Send(const json& command) { return json::parse(driver->Handle(command.dump())); }

    std::unique_ptr<Driver> driver;
};

// A limit record unlike every other: only banners and rewarded videos, 75 s apart.
json LowEndLimitedPayload() {
    // Starting from the shipped record keeps its other keys as they are; just the Android tiers
    // and the limit record are replaced below.
    json payload = json::parse(Shipped("settings.default.json"))["remoteConfig"]["values"]["Device_Settings"];
    json marksBoth = {{"lowEndDevice", true}, {"limitAds", true}};
    json marksNone = {{"lowEndDevice", false}, {"limitAds", false}};
    // The memory threshold is the one meant to trip: the test's phone reports 1024 against 2048
    // and so takes marksBoth. Its 512 of graphics memory and 0.8 battery stay above thresholds of
    // 0, and those branches carry marksNone. json::array keeps the single tier a list of one.
    payload["androidSettings"] = json::array({{{"os", "Android_9_0"},
                                               {"threshold_BatteryLevel", 0},
                                               {"deviceHardware",
                                                {{"threshold_SystemMemory", 2048},
                                                 {"onLowMemorySettings", marksBoth},
                                                 {"threshold_GraphicsMemory", 0},
                                                 {"onlowGraphicsMemorySettings", marksNone},
                                                 {"onLowBatterySettings", marksNone}}}}});
    // The flags are mixed on purpose of telling them apart: AdmobAppOpenAd is on while
    // ApplovinAppOpenAd is off, so swapping the two when copying them would show up in the test's
    // expectations.
    payload["limitadsettings"] = json::parse(R"({"AdDelay": 75, "banner": true, "adaptiveBanner": false,
        "native": false, "staticAd": false, "interstitialAd": false, "RewardedAd": true,
        "RewardedInterstitialAd": false, "ApplovinAppOpenAd": false, "AdmobAppOpenAd": true})");
    return payload;
}

// The phone profile and the payload are both set before time advances, because the tier is chosen
// from the two together once the start-up fetch lands.
TEST_F(StartupDriverTest, ALowEndLimitedPhoneGetsTheLimitRecordAtStartUp) {
    EXPECT_EQ(Send({{"cmd", "device.set"},
                    {"profile",
                     {{"operatingSystem", "Android OS 9.0 / API-28 (PPR1.180610.011/A.45)"},
                      {"deviceModel", "Samsung SM-J260F"},
                      {"systemMemorySize", 1024},
                      {"graphicsMemorySize", 512},
                      {"batteryLevel", 0.8}}}})["ok"],
              true);
    // The whole set of default values is sent with one entry swapped, so the switches that have
    // nothing to do with the device keep their shipped values.
    json values = json::parse(Shipped("settings.default.json"))["remoteConfig"]["values"];
    values["Device_Settings"] = LowEndLimitedPayload();
    EXPECT_EQ(Send({{"cmd", "remote.set"}, {"values", values}})["ok"], true);
    Send({{"cmd", "advance"}, {"seconds", 2}});

    json answer = Send({{"cmd", "switches"}});
    ASSERT_EQ(answer["ok"], true) << answer;
    const json& ads = answer["adConstants"];
    EXPECT_EQ(ads["isLowEndDevice"], true);
    EXPECT_EQ(ads["limitAds"], true);
    EXPECT_EQ(ads["adDelay"], 75);
    EXPECT_EQ(ads["showBannerAd"], true);
    EXPECT_EQ(ads["showRewardedAd"], true);
    EXPECT_EQ(ads["showSecondaryAppOpen"], true);
    for (const char* off : {"showAdaptiveBannerAd", "showNativeBannerAd", "showStaticAd", "showInterstitialAd",
                            "showRewardedInterstitialAd", "showMediationAppOpen"})
        EXPECT_EQ(ads[off], false) << off;
    // The limit record governs adConstants alone: the general remote values still show the
    // defaults, with an Inter_timer of 120 beside an adDelay of 75.
    EXPECT_EQ(answer["remoteConfig"]["Banner"], true);
    EXPECT_EQ(answer["remoteConfig"]["Inter_timer"], 120.0);
    EXPECT_TRUE(LogContains("========== Android OS 9.0 Has low Ram than threshold ============="));
}

TEST_F(StartupDriverTest, ThisMachineWithTheDefaultPayloadKeepsEveryFormat) {
    // A made-up profile is set and then dropped again with null, so the expectations also show
    // that the override leaves nothing behind.
    Send({{"cmd", "device.set"}, {"profile", {{"systemMemorySize", 1024}}}});
    EXPECT_EQ(Send({{"cmd", "device.set"}, {"profile", nullptr}})["ok"], true);
    Send({{"cmd", "advance"}, {"seconds", 2}});
    json ads = Send({{"cmd", "switches"}})["adConstants"];
    EXPECT_EQ(ads["isLowEndDevice"], false);
    EXPECT_EQ(ads["limitAds"], false);
    for (const char* on :
         {"showBannerAd", "showAdaptiveBannerAd", "showNativeBannerAd", "showStaticAd", "showInterstitialAd",
          "showRewardedAd", "showRewardedInterstitialAd", "showMediationAppOpen", "showSecondaryAppOpen"})
        EXPECT_EQ(ads[on], true) << on;
    EXPECT_TRUE(LogContains("<================ Current Ads Settings ================>"));
    EXPECT_TRUE(LogContains("RemoteRC_rateUsRC True"));
}

TEST_F(StartupDriverTest, AFailedStartUpFetchKeepsTheSceneValuesAndTheTemplateTier) {
    // The outcome has to be set before time advances, since the fetch happens within those two
    // seconds. Banner then stays false, where a fetch that succeeds with the defaults turns it
    // true.
    EXPECT_EQ(Send({{"cmd", "remote.outcome"}, {"outcome", "failure"}, {"reason", "throttled"}})["ok"], true);
    Send({{"cmd", "advance"}, {"seconds", 2}});
    json answer = Send({{"cmd", "switches"}});
    EXPECT_EQ(answer["remoteConfig"]["Banner"], false);
    EXPECT_EQ(answer["remoteConfig"]["rateUsRC"], false);
    EXPECT_TRUE(LogContains("Fetch throttled until "));
    EXPECT_TRUE(LogContains("<================ Current Ads Settings ================>"));
}

TEST_F(StartupDriverTest, BadSteeringIsRefused) {
    // The cases are, in order: no values, values that are a list instead of an object, an unknown
    // outcome, an unknown failure reason, text where a number belongs, and a battery level of 7,
    // where a charge is a share such as 0.8.
    const json bad[] = {
        {{"cmd", "remote.set"}},
        {{"cmd", "remote.set"}, {"values", json::array({1})}},
        {{"cmd", "remote.outcome"}, {"outcome", "maybe"}},
        {{"cmd", "remote.outcome"}, {"outcome", "failure"}, {"reason", "sunspots"}},
        {{"cmd", "device.set"}, {"profile", {{"systemMemorySize", "lots"}}}},
        {{"cmd", "device.set"}, {"profile", {{"batteryLevel", 7}}}},
    };
    for (const json& c : bad) {
        json answer = Send(c);
        EXPECT_EQ(answer["ok"], false) << c;
        EXPECT_TRUE(answer["error"].is_string()) << c;
    }
}

} // namespace
} // namespace wt
