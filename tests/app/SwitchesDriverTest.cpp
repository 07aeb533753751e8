// The device tier and the remote switches on the real program's start-up, steered through the driver.
#include <gtest/gtest.h>

#include <fstream>

#include "ProgramFixture.h"
#include "ProgramRun.h"

namespace wt {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ProgramFixture;
using testing::ProgramRun;
using testing::RunDriven;

// Reads the file anew on each call, so a test may change its copy freely. A missing or malformed
// file makes parse throw, which fails the test instead of leaving it to compare against nothing.
json ShippedSettings() {
    std::ifstream in(fs::path(WT_SOURCE_ASSETS) / "settings.default.json");
    return json::parse(in);
}

// A limit record unlike every other: only banners and rewarded videos, 75 s apart.
json LowEndLimitedPayload() {
    // Starts from the shipped payload and replaces two of its keys, so the rest of the payload
    // stays as shipped.
    json payload = ShippedSettings()["remoteConfig"]["values"]["Device_Settings"];
    // Only the system memory settings carry both marks. The battery and graphics thresholds are 0,
    // which a profile with battery 0.8 and graphics memory 512 does not fall below, so a limited
    // phone in the test can only come from 1024 being under 2048.
    json marksBoth = {{"lowEndDevice", true}, {"limitAds", true}};
    json marksNone = {{"lowEndDevice", false}, {"limitAds", false}};
    payload["androidSettings"] = json::array({{{"os", "Android_9_0"},
                                               {"threshold_BatteryLevel", 0},
                                               {"deviceHardware",
                                                {{"threshold_SystemMemory", 2048},
                                                 {"onLowMemorySettings", marksBoth},
                                                 {"threshold_GraphicsMemory", 0},
                                                 {"onlowGraphicsMemorySettings", marksNone},
                                                 {"onLowBatterySettings", marksNone}}}}});
    // The two app-open keys differ on purpose of the check: AdmobAppOpenAd comes out as
    // showSecondaryAppOpen and ApplovinAppOpenAd as showMediationAppOpen, so a swap of the two
    // would show.
    payload["limitadsettings"] = json::parse(R"({"AdDelay": 75, "banner": true, "adaptiveBanner": false,
        "native": false, "staticAd": false, "interstitialAd": false, "RewardedAd": true,
        "RewardedInterstitialAd": false, "ApplovinAppOpenAd": false, "AdmobAppOpenAd": true})");
    return payload;
}

// Switches() relies on kSwitches being the last command of a script: four commands and the log
// give five answers, and it picks index 3. With too few answers, at() throws rather than reading
// past the end. The reference points into the run, which must outlive it.
class SwitchesDriverTest : public ProgramFixture {
protected:
    // The answer to the "switches" command, second to last before the log.
    static const json& Switches(const ProgramRun& run) { return run.answers.at(run.answers.size() - 2); }
};

// Goes after the commands that set the device or the remote outcome, so that start-up runs under
// them, and before kSwitches, which reads the result.
const json kAdvance = {{"cmd", "advance"}, {"seconds", 4}};
const json kSwitches = {{"cmd", "switches"}};

TEST_F(SwitchesDriverTest, ALowEndLimitedPhoneGetsTheLimitRecordAtStartUp) {
    json values = ShippedSettings()["remoteConfig"]["values"];
    values["Device_Settings"] = LowEndLimitedPayload();
    // Both the phone and the remote values are set before time advances. The operating system text
    // is what has to match the Android_9_0 record of the payload.
    ProgramRun run = RunDriven(dir_, {{{"cmd", "device.set"},
                                       {"profile",
                                        {{"operatingSystem", "Android OS 9.0 / API-28 (PPR1.180610.011/A.45)"},
                                         {"deviceModel", "Samsung SM-J260F"},
                                         {"systemMemorySize", 1024},
                                         {"graphicsMemorySize", 512},
                                         {"batteryLevel", 0.8}}}},
                                      {{"cmd", "remote.set"}, {"values", values}},
                                      kAdvance,
                                      kSwitches});
    ASSERT_EQ(run.status, 0) << run.err;
    // Stops one short of the end, because the last answer is the log and not the reply to a
    // command.
    for (std::size_t i = 0; i + 1 < run.answers.size(); ++i) EXPECT_EQ(run.answers[i]["ok"], true) << i;
    const json& ads = Switches(run)["adConstants"];
    EXPECT_EQ(ads["isLowEndDevice"], true);
    EXPECT_EQ(ads["limitAds"], true);
    EXPECT_EQ(ads["adDelay"], 75);
    for (const char* on : {"showBannerAd", "showRewardedAd", "showSecondaryAppOpen"}) EXPECT_EQ(ads[on], true) << on;
    for (const char* off : {"showAdaptiveBannerAd", "showNativeBannerAd", "showStaticAd", "showInterstitialAd",
                            "showRewardedInterstitialAd", "showMediationAppOpen"})
        EXPECT_EQ(ads[off], false) << off;
    EXPECT_EQ(Switches(run)["remoteConfig"]["Banner"], true);
    EXPECT_TRUE(run.Logged("========== Android OS 9.0 Has low Ram than threshold ============="));
}

TEST_F(SwitchesDriverTest, ThisMachineWithTheDefaultPayloadKeepsEveryFormat) {
    // The null profile takes back the 1024 set just before it, so the switches are those of the
    // machine running the test.
    ProgramRun run = RunDriven(dir_, {{{"cmd", "device.set"}, {"profile", {{"systemMemorySize", 1024}}}},
                                      {{"cmd", "device.set"}, {"profile", nullptr}},
                                      kAdvance,
                                      kSwitches});
    ASSERT_EQ(run.status, 0) << run.err;
    const json& ads = Switches(run)["adConstants"];
    EXPECT_EQ(ads["isLowEndDevice"], false);
    EXPECT_EQ(ads["limitAds"], false);
    for (const char* on :
         {"showBannerAd", "showAdaptiveBannerAd", "showNativeBannerAd", "showStaticAd", "showInterstitialAd",
          "showRewardedAd", "showRewardedInterstitialAd", "showMediationAppOpen", "showSecondaryAppOpen"})
        EXPECT_EQ(ads[on], true) << on;
    EXPECT_TRUE(run.Logged("<================ Current Ads Settings ================>"));
    EXPECT_TRUE(run.Logged("RemoteRC_rateUsRC True"));
}

TEST_F(SwitchesDriverTest, AFailedFirstFetchLeavesTheSwitchesAsTheyShip) {
    // The failure is arranged before the first advance, so it is the first fetch that meets it.
    ProgramRun run = RunDriven(dir_, {{{"cmd", "remote.outcome"}, {"outcome", "failure"}, {"reason", "error"}},
                                      kAdvance,
                                      {{"cmd", "text"}, {"path", "Menu/MenuCanvas/Garage/EarnCoins/Label"}},
                                      kSwitches});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.Logged("Fetch failed for unknown reason"));
    // Index 2 is the reply to the text command, after those to remote.outcome and advance.
    EXPECT_EQ(run.answers.at(2)["text"], "Earn 500");
    const json& switches = Switches(run)["remoteConfig"];
    const json values = ShippedSettings()["remoteConfig"]["values"];
    // Walks the shipped values rather than a fixed list, so a switch added to the settings is
    // checked without a change here. The two device keys are left out of the comparison.
    for (const auto& [key, shipped] : values.items()) {
        if (key == "Device_Settings" || key == "LowEndDevices") continue;
        // Must come before the lookup below: on a const json, operator[] with an absent key is
        // undefined behaviour.
        ASSERT_TRUE(switches.contains(key)) << key;
        EXPECT_EQ(switches[key], shipped) << key;
    }
}

TEST_F(SwitchesDriverTest, BadSteeringIsRefused) {
    // In order: no values, values that are not an object, an order naming a key that is not among
    // the values, an order that is not a list, an unknown outcome, an unknown reason, text where a
    // number belongs, and a battery level of 7, where the other test gives 0.8.
    const std::vector<json> bad = {
        {{"cmd", "remote.set"}},
        {{"cmd", "remote.set"}, {"values", json::array({1})}},
        {{"cmd", "remote.set"}, {"values", {{"Low", 1}}}, {"order", {"LowEndDevices"}}},
        {{"cmd", "remote.set"}, {"values", {{"Low", 1}}}, {"order", "Low"}},
        {{"cmd", "remote.outcome"}, {"outcome", "maybe"}},
        {{"cmd", "remote.outcome"}, {"outcome", "failure"}, {"reason", "sunspots"}},
        {{"cmd", "device.set"}, {"profile", {{"systemMemorySize", "lots"}}}},
        {{"cmd", "device.set"}, {"profile", {{"batteryLevel", 7}}}},
    };
    ProgramRun run = RunDriven(dir_, bad);
    ASSERT_EQ(run.status, 0) << run.err;
    // A refused command does not end the run: eight bad commands still give nine answers, the log
    // included. The size is asserted first because the loop indexes the answers by command.
    ASSERT_EQ(run.answers.size(), bad.size() + 1);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_EQ(run.answers[i]["ok"], false) << bad[i];
        EXPECT_TRUE(run.answers[i]["error"].is_string()) << bad[i];
    }
}

} // namespace
} // namespace wt
