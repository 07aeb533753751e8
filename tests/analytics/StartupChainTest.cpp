// The shipped start-up object and settings on a running game, steered and read through the
// driver: the start-up chain of notifications and the analytics commands.
#include <gtest/gtest.h>

#include "AnalyticsWorld.h"
#include "ads/AdsTypes.h"
#include "analytics/AnalyticsCommands.h"
#include "config/SwitchesCommands.h"
#include "driver/Driver.h"
#include "services/ServiceSetup.h"

namespace wt {
namespace {

using nlohmann::json;

// Builds a game from the shipped start-up object and settings, then talks to it in driver
// commands. SetUp works in a fixed order: assets, engine restart, component types, services,
// scene, driver. No time is advanced there, so a test can still change remote values or the
// backend's status before the first frame.
class StartupChainTest : public AnalyticsWorld {
protected:
    void SetUp() override {
        for (const char* asset : {"Scenes", "AdsSettings"}) WriteAsset(asset, Shipped(std::string(asset) + ".json"));
        // The first scene's long-lived object as shipped; the splash screen beside it is the front end's.
        json splash = json::parse(Shipped("Scenes/Splash.json"));
        // Only the root named AdController is kept. The check for exactly one stops the test here
        // if the shipped scene renames or duplicates it, rather than letting later lookups fail
        // obscurely.
        json kept = json::array();
        for (const json& root : splash["objects"])
            if (root.value("name", "") == "AdController") kept.push_back(root);
        ASSERT_EQ(kept.size(), 1u);
        WriteAsset("Scenes/Splash", json{{"objects", kept}}.dump());
        RestartEngine(); // reads the build list
        // The types and the services both come before LoadNow, so that the scene's components are
        // created and started with them in place.
        RegisterAdsTypes();
        settings = json::parse(Shipped("settings.default.json"));
        // Looks a key up in the settings when asked. A missing key or a value that is not a string
        // gives an empty string instead of an exception.
        installed = ServiceSetup::Install(settings, [this](std::string_view key) {
            auto it = settings.find(key);
            return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
        });
        ASSERT_TRUE(engine().scenes().LoadNow("Splash")) << engine().scenes().lastError();
        driver = std::make_unique<Driver>(engine());
        AddSwitchesCommands(*driver, installed.remoteConfig, installed.device);
        AddAnalyticsCommands(*driver, installed.analyticsRecord, installed.analyticsBackend);
    }
    // The driver was built on the engine, so it is released before the fixture and its base are
    // destroyed.
    void TearDown() override { driver.reset(); }

    // Goes through serialised text both ways, as an outside client would. An answer that is not
    // valid JSON throws and so fails the test.
    json Send(const json& command) { return json::parse(driver->Handle(command.dump())); }
    // Reads a component field on the long-lived object. If the answer has no value, the lookup
    // yields null, which then fails the caller's comparison.
    json Field(const char* component, const char* field) {
        return Send({{"cmd", "get"},
                     {"path", "DontDestroyOnLoad/AdController"},
                     {"component", component},
                     {"field", field}})["value"];
    }
    // Index of the first log line containing the text, or npos. As npos is the largest value, a
    // missing line counts as later than every real one when two positions are compared.
    std::size_t LogIndex(std::string_view text) const {
        for (std::size_t i = 0; i < logLines().size(); ++i)
            if (logLines()[i].text.find(text) != std::string::npos) return i;
        return std::string::npos;
    }

    json settings;
    ServiceSetup::Installed installed;
    std::unique_ptr<Driver> driver;
};

// A limit record unlike any other, so that the tier's outcome shows which payload it used.
json LimitedPayload(json payload) {
    // Only the low-memory outcome carries these marks; low graphics memory and low battery get the
    // all-false record and a threshold of 0. The memory threshold is 1 << 30, that is 1073741824,
    // so limitAds coming out true points to the low-memory outcome.
    json marks = {{"lowEndDevice", true}, {"limitAds", true}};
    json none = {{"lowEndDevice", false}, {"limitAds", false}};
    payload["androidSettings"] = json::array({{{"os", "Any"},
                                               {"threshold_BatteryLevel", 0},
                                               {"deviceHardware",
                                                {{"threshold_SystemMemory", 1 << 30},
                                                 {"onLowMemorySettings", marks},
                                                 {"threshold_GraphicsMemory", 0},
                                                 {"onlowGraphicsMemorySettings", none},
                                                 {"onLowBatterySettings", none}}}}});
    // A second mark, outside the tier record: the test expects the same 75 back as adDelay.
    payload["limitadsettings"]["AdDelay"] = 75;
    return payload;
}

TEST_F(StartupChainTest, TheBackendStartsBothFetchesAndTheAdControllerStartsOnTheFetchedDeviceSettings) {
    // Starts from the shipped values and replaces one entry, so the other switches, such as the
    // banner's, keep their shipped state. The set has to be sent before time advances, because the
    // fetches run during start-up.
    json values = settings["remoteConfig"]["values"];
    values["Device_Settings"] = LimitedPayload(values["Device_Settings"]);
    ASSERT_EQ(Send({{"cmd", "remote.set"}, {"values", values}})["ok"], true);
    Send({{"cmd", "advance"}, {"seconds", 2}});

    EXPECT_EQ(Field("QBAnalysisManager", "sendAnalytics"), true);
    EXPECT_TRUE(LogContains("RemoteRC_Banner True")) << "the switch fetch ran";
    EXPECT_TRUE(LogContains(
        R"(Low End Devices Ads Settings Fetched Sucessfully Data: {"Devices":["Vivo 2007","OPPO CPH1853"]})"));
    EXPECT_EQ(Field("DeviceSettingsManager", "deviceSettingsJson"), values["Device_Settings"].dump());
    // The ad controller applied the tier once, on the fetched payload.
    EXPECT_EQ(LinesContaining("<================ Current Ads Settings ================>"), 1);
    // The fetch must be logged before the tier is applied. A missing second line would also pass
    // this comparison, which is why the count of exactly one above is needed.
    EXPECT_LT(LogIndex("Android Ads Settings Fetched Sucessfully Data: "),
              LogIndex("<================ Current Ads Settings"));
    json ads = Send({{"cmd", "switches"}})["adConstants"];
    EXPECT_EQ(ads["limitAds"], true);
    EXPECT_EQ(ads["adDelay"], 75);

    // Attribution lives on the same long-lived object.
    ASSERT_EQ(installed.attribution->clients().size(), 1u);
    EXPECT_TRUE(installed.attribution->clients()[0]->subscribedToImpressions());
}

TEST_F(StartupChainTest, EventsAreReadFromAMarkAndMatchTheFile) {
    json first = Send({{"cmd", "events"}});
    EXPECT_EQ(first, json::parse(R"({"ok": true, "events": [], "next": 0})"));
    // Just past the first-minute milestone, so exactly one event is expected.
    Send({{"cmd", "advance"}, {"seconds", 63}});
    json answer = Send({{"cmd", "events"}, {"since", 0}});
    ASSERT_EQ(answer["events"].size(), 1u) << answer;
    const json& e = answer["events"][0];
    EXPECT_EQ(e["seq"], 0);
    EXPECT_EQ(e["service"], "analytics_backend");
    EXPECT_EQ(e["name"], "Session_1_Minutes");
    EXPECT_EQ(e["parameters"], json::array());
    EXPECT_EQ(answer["next"], 1);
    // since is the first sequence number wanted: with one event numbered 0, a mark of 1 returns
    // nothing. A mark beyond the end, such as 99, still answers next as 1, so a reader can recover
    // its place.
    EXPECT_EQ(Send({{"cmd", "events"}, {"since", 1}})["events"], json::array());
    EXPECT_EQ(Send({{"cmd", "events"}, {"since", 99}})["next"], 1);

    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 1u);
    json line = json::parse(lines[0]);
    // The time is dropped from both sides; all other fields of the file's line must equal the
    // driver's answer.
    line.erase("time");
    json sent = e;
    sent.erase("time");
    EXPECT_EQ(line, sent);
}

TEST_F(StartupChainTest, AnUnavailableBackendChosenBeforeTheFirstFrameKeepsAnalyticsOff) {
    // Sent before the first advance, so the manager meets the unavailable status when it starts.
    EXPECT_EQ(Send({{"cmd", "analytics.dependencies"}, {"status", "unavailable"}})["ok"], true);
    Send({{"cmd", "advance"}, {"seconds", 63}});
    EXPECT_EQ(Field("QBAnalysisManager", "sendAnalytics"), false);
    EXPECT_EQ(installed.analyticsBackend->crashReportingEnabled(), true);
    EXPECT_EQ(Send({{"cmd", "events"}})["events"], json::array());
    json minutes = Send({{"cmd", "get"},
                         {"path", "DontDestroyOnLoad/AdController/SessionAnalytics"},
                         {"component", "QBSessionAnalyticsManager"},
                         {"field", "currentMinutes"}});
    EXPECT_EQ(minutes["value"], 1) << "the milestone follows its flag, unsent";
    EXPECT_TRUE(LogContains("RemoteRC_Banner True")) << "the start-up goes on";
}

TEST_F(StartupChainTest, BadCommandsAreRefused) {
    // Covers a negative mark, a mark given as text, a missing status, an unknown status and a
    // status of the wrong type. Each must come back as an answer with an error text.
    const json bad[] = {
        {{"cmd", "events"}, {"since", -1}},
        {{"cmd", "events"}, {"since", "3"}},
        {{"cmd", "analytics.dependencies"}},
        {{"cmd", "analytics.dependencies"}, {"status", "maybe"}},
        {{"cmd", "analytics.dependencies"}, {"status", 1}},
    };
    for (const json& c : bad) {
        json answer = Send(c);
        EXPECT_EQ(answer["ok"], false) << c;
        EXPECT_TRUE(answer["error"].is_string()) << c;
    }
}

TEST_F(StartupChainTest, TheAttributionKeyOfTheSettingsNeverReachesTheLog) {
    const std::string key = settings["attributionKey"];
    Send({{"cmd", "advance"}, {"frames", 2}});
    ASSERT_EQ(installed.attribution->clients().size(), 1u);
    // Shows that the client received the real key, so its absence from the log is not due to the
    // key never being loaded.
    EXPECT_EQ(installed.attribution->clients()[0]->key(), key);
    // Logs the key on purpose: the log itself must mask it, whichever code writes the line.
    Debug::Log("connected with " + key);
    EXPECT_TRUE(LogContains("connected with ***"));
    EXPECT_EQ(Send({{"cmd", "log"}}).dump().find(key), std::string::npos);
}

} // namespace
} // namespace wt
