// The ad test screen in the real program: reached through the menu's hidden control or
// started directly, its buttons reach the ad sandbox and its label mirrors the log.
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramFixture.h"
#include "ProgramRun.h"

namespace wt::testing {
namespace {

using nlohmann::json;
using AdTestSceneTest = ProgramFixture;

// Path prefix of the console's buttons; the trailing slash lets a control's name be appended
// directly.
const std::string kConsole = "AdTest/AdTestCanvas/AdConsole/";

// Plays one script and then judges the answers by position, counted from 0, so inserting a command
// shifts the later indexes. The null closeAfterSeconds keeps the advert open until ads.close,
// which lets ads.state see it showing 0.2 s after the click.
TEST_F(AdTestSceneTest, TheHiddenSettingsControlOpensItAndItsButtonShowsAnInterstitial) {
    std::vector<json> script = {
        // The settings button's own interstitial would take the screen before the console's.
        Cmd("remote.set", {{"values", {{"Inter_settings", false}}}}),
        Advance(3),
        Click("Menu/MenuCanvas/MainMenu/Settings"),
        Advance(0.2),
        Click("Menu/MenuCanvas/Settings/AdTest"),
        Advance(0.5),
        Cmd("scene"), // 6
        Cmd("ads.set", {{"format", "interstitial"}, {"closeAfterSeconds", nullptr}}),
        Click(kConsole + "ShowInterstitilAd"),
        Advance(0.2),
        Cmd("ads.state"), // 10
        Cmd("text", {{"path", "AdTest/AdTestCanvas/DebugText"}}),
        Cmd("ads.close", {{"format", "interstitial"}}),
        Click("AdTest/AdTestCanvas/Back"),
        Advance(0.5),
        Cmd("scene"), // 15
    };
    ProgramRun run = RunDriven(dir_, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json>& a = run.answers;
    // A script without its own quit gets one answer more than it has commands. Checking the size
    // first keeps the indexing below in range and reveals a run that ended early.
    ASSERT_EQ(a.size(), script.size() + 1) << run.out;
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]["ok"], true) << i << ": " << a[i].dump();
    EXPECT_EQ(a[6]["name"], "AdTest");
    EXPECT_TRUE(a[10]["sdk"]["interstitial"]["showing"].get<bool>());
    EXPECT_EQ(a[10]["sdk"]["interstitial"]["placement"], "interstitial_test");
    // rfind from position 0 is a starts-with test. The prefix is 38 equals signs between two line
    // breaks, 40 characters, so a longer text means that something was logged after it.
    EXPECT_EQ(a[11]["text"].get<std::string>().rfind("\n======================================\n", 0), 0u) << a[11];
    EXPECT_GT(a[11]["text"].get<std::string>().size(), 40u) << "a log line follows the frame";
    EXPECT_EQ(a[15]["name"], "Menu");
}

// The controls no game screen carries: the menu's hidden ad inspector, and on the test screen
// the placement service's inspector and top-centre banner, a timer-advert loop and a connectivity retry.
TEST_F(AdTestSceneTest, EveryBoundControlOfThePlacementsHasItsControl) {
    // Each inspector is opened, found and closed before the next click, once from the menu and
    // once from the test screen. The banner gets a second to load before it is shown and hidden.
    // The retry is clicked while the network is off, so that it has to raise an alert.
    const std::string tools = "AdTest/AdTestCanvas/PlacementTools/";
    std::vector<json> script = {
        Advance(3),
        Click("Menu/MenuCanvas/MainMenu/Settings"),
        Advance(0.2),
        Click("Menu/MenuCanvas/Settings/AdInspector"),
        Advance(0.1),
        Cmd("find", {{"path", "DontDestroyOnLoad/MediationDebugger"}}), // 5
        Click("DontDestroyOnLoad/MediationDebugger/Panel/Close"),
        Click("Menu/MenuCanvas/Settings/AdTest"),
        Advance(0.5),
        Click(tools + "OpenAdInspector"),
        Advance(0.1),
        Cmd("find", {{"path", "DontDestroyOnLoad/MediationDebugger"}}), // 11
        Click("DontDestroyOnLoad/MediationDebugger/Panel/Close"),
        Click(tools + "InitializeBannerAdsTopCenter"),
        Advance(1),
        Click(tools + "ShowBannerTop"),
        Click(tools + "HideBannerTop"),
        Click(tools + "UnRegisterBannerEvents"),
        Cmd("network", {{"reachability", "none"}}),
        Click(tools + "Retry_Btn_Clicked"),
        Cmd("alerts"), // 20
        Cmd("alert.dismiss"),
        Cmd("network", {{"reachability", "lan"}}),
        Cmd("alert.dismiss"),
        Click(tools + "StartTimerAd"),
        Advance(0.5),
    };
    ProgramRun run = RunDriven(dir_, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json>& a = run.answers;
    ASSERT_EQ(a.size(), script.size() + 1) << run.out;
    // Most steps are judged only here, by their ok answer. A dismissal with no alert up is
    // refused, so this also shows that a second alert was waiting after the connection came back.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]["ok"], true) << i << ": " << a[i].dump();
    EXPECT_TRUE(a[5]["exists"].get<bool>());
    EXPECT_TRUE(a[11]["exists"].get<bool>());
    EXPECT_FALSE(a[20]["alerts"].empty());
    // The log confirms that the banner clicks took effect in the placement service and were not
    // merely accepted.
    for (const char* line :
         {"-------- Initializing Banner ad --------", "-------- Banner ad loaded --------",
          "-------- Showing Banner ad --------", "-------- Hiding Banner ad --------", "No internet connection"})
        EXPECT_TRUE(run.Logged(line)) << line;
}

TEST_F(AdTestSceneTest, StartsStraightInTheSceneWithTheServicesUp) {
    // The first command asks for the scene before any time has passed, so the program must already
    // be in AdTest. The four seconds that follow give the SDK and the remote values time to arrive
    // before the field is read and a rewarded advert is asked for.
    ProgramRun run =
        RunDriven(dir_,
                  {Cmd("scene"), Advance(4),
                   Cmd("get", {{"path", "DontDestroyOnLoad/PluginCallbacks"},
                               {"component", "PluginCallbacksTest"},
                               {"field", "dummyDefaultRemoteValue"}}),
                   Cmd("call", {{"path", "AdTest/AdTestCanvas/AdConsole"},
                                {"component", "TestingAds"},
                                {"method", "CheckAndShowRewardedAd"}}),
                   Click(kConsole + "ShowRateUs"), Cmd("find", {{"path", "AdTest/NativeAndroidRateDialogMenu"}})},
                  "--scene AdTest");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.answers.size(), 7u) << run.out;
    EXPECT_EQ(run.answers[0]["name"], "AdTest");
    EXPECT_EQ(run.answers[2]["value"], 500) << "the shipped Rewarded_cash_Price, read from the remote values";
    // The splash and menu were skipped, so this line shows that the services start without them.
    EXPECT_TRUE(run.Logged("-------- MAX SDK Initialized --------"));
    EXPECT_TRUE(run.Logged("========== Rewarded Ad Available =========="));
    EXPECT_TRUE(run.Logged("Rate event called"));
    EXPECT_EQ(run.answers[5]["activeInHierarchy"], true) << "the landscape rate-us dialog, over the console";
}

TEST_F(AdTestSceneTest, AnUnknownSceneIsRefused) {
    // No driver script is needed, since the program must exit with status 1 and explain itself on
    // the error stream.
    ProgramRun run = RunProgram(dir_, "--headless --driver --scene Nowhere");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("unknown scene 'Nowhere'"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("AdTest"), std::string::npos) << "the message lists the scenes: " << run.err;
    // Autoplay and a chosen start scene exclude each other, even when the scene exists.
    EXPECT_NE(RunProgram(dir_, "--headless --driver --autoplay --scene AdTest").status, 0);
}

} // namespace
} // namespace wt::testing
