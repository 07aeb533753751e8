// The app's lifecycle on the real program, as on a phone: a full-screen advert and the app
// sent to the back stop the game and its clocks, and the game goes on from where it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramFixture.h"
#include "ProgramRun.h"

namespace wt::testing {
namespace {

using nlohmann::json;

class LifecycleDriverTest : public ProgramFixture {};

std::vector<std::string> Milestones(const json& answer) {
    std::vector<std::string> out;
    for (const json& e : answer["events"]) {
        const std::string name = e["name"];
        if (name.starts_with("Session_")) out.push_back(name);
    }
    return out;
}

TEST_F(LifecycleDriverTest, AnInterstitialInALevelStopsItsClocksAndNoAppOpenFollowsItsClose) {
    const std::vector<json> script = {
        Advance(95), // into level 1, past the advert spacing from start-up
        Cmd("ads.set", {{"format", "interstitial"}, {"closeAfterSeconds", nullptr}}),
        Cmd("call", {{"path", "DontDestroyOnLoad/AdController"},
                     {"component", "AdController"},
                     {"method", "ShowInterstitial"},
                     {"arg", "Inter_lvl_complt"}}),
        Advance(0.1),
        Cmd("ads.state"), // 4: showing
        Advance(600),     // 5: ten minutes of looking at the advert
        Cmd("events", {{"since", 0}}),
        Cmd("ads.close", {{"format", "interstitial"}}),
        Advance(1),       // 8
        Cmd("ads.state"), // 9: closed, no app-open
        Cmd("events", {{"since", 0}}),
        Cmd("app.pause"),
        Cmd("app.resume"),
        Advance(0.5),
        Cmd("ads.state"), // 14: a plain return to the app shows the loaded app-open advert
        Cmd("quit"),
    };
    ProgramRun run = RunDriven(dir_, script, "--scene Gameplay");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json>& a = run.answers;
    ASSERT_EQ(a.size(), script.size()) << run.out;
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_TRUE(a[i]["ok"].get<bool>()) << i << " " << a[i];
    EXPECT_TRUE(a[4]["sdk"]["interstitial"]["showing"].get<bool>());
    EXPECT_DOUBLE_EQ(a[5]["time"].get<double>(), a[3]["time"].get<double>());
    EXPECT_DOUBLE_EQ(a[5]["unscaledTime"].get<double>(), a[3]["unscaledTime"].get<double>());
    EXPECT_EQ(Milestones(a[6]), std::vector<std::string>{"Session_1_Minutes"});
    EXPECT_GT(a[8]["time"].get<double>(), a[5]["time"].get<double>());
    EXPECT_FALSE(a[9]["sdk"]["interstitial"]["showing"].get<bool>());
    EXPECT_EQ(a[9]["sdk"]["appopen"]["shows"], 0);
    EXPECT_FALSE(a[9]["controller"]["IsAdWasShowing"].get<bool>()); // that return used up the skip
    EXPECT_EQ(Milestones(a[10]), std::vector<std::string>{"Session_1_Minutes"});
    EXPECT_EQ(a[14]["sdk"]["appopen"]["shows"], 1);
}

TEST_F(LifecycleDriverTest, TenMinutesInTheBackgroundSendNoMilestoneAndTheCountGoesOnFromWhereItWas) {
    const std::vector<json> script = {
        Advance(240),
        Cmd("app.pause"),
        Advance(600), // 2
        Cmd("events", {{"since", 0}}),
        Cmd("app.resume"),
        Advance(50), // 5: 290 s of play in all
        Cmd("events", {{"since", 0}}),
        Advance(20), // 7: 310 s: five minutes of play and the few seconds the count starts after
        Cmd("events", {{"since", 0}}),
        Cmd("quit"),
    };
    ProgramRun run = RunDriven(dir_, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json>& a = run.answers;
    ASSERT_EQ(a.size(), script.size()) << run.out;
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_TRUE(a[i]["ok"].get<bool>()) << i << " " << a[i];
    EXPECT_DOUBLE_EQ(a[2]["time"].get<double>(), a[0]["time"].get<double>());
    EXPECT_DOUBLE_EQ(a[2]["unscaledTime"].get<double>(), a[0]["unscaledTime"].get<double>());
    EXPECT_EQ(Milestones(a[3]), std::vector<std::string>{"Session_1_Minutes"});
    EXPECT_EQ(Milestones(a[6]), std::vector<std::string>{"Session_1_Minutes"});
    EXPECT_EQ(Milestones(a[8]), (std::vector<std::string>{"Session_1_Minutes", "Session_5_Minutes"}));
    // The return shows an app-open advert, five seconds of the seventy in the background again.
    EXPECT_NEAR(a[7]["unscaledTime"].get<double>() - a[2]["unscaledTime"].get<double>(), 65, 0.1);
}

TEST_F(LifecycleDriverTest, TheStoresPurchaseDialogHasTheAppInTheBackgroundAndItsAnswerShowsNoAppOpen) {
    const std::vector<json> script = {
        Advance(6),
        Cmd("click", {{"path", "Menu/MenuCanvas/MainMenu/Shop"}}),
        Advance(6),
        Cmd("click", {{"path", "Menu/MenuCanvas/Shop/Coins1000"}}),
        Cmd("advance", {{"frames", 2}}), // 4
        Advance(30),                     // 5: the player reads the dialog
        Cmd("store.set", {{"answer", "cancel"}}),
        Advance(1),       // 7
        Cmd("ads.state"), // 8
        Cmd("quit"),
    };
    const std::vector<json>& steps = script;
    ProgramRun run = RunDriven(dir_, steps);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json>& a = run.answers;
    ASSERT_EQ(a.size(), steps.size()) << run.out;
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_TRUE(a[i]["ok"].get<bool>()) << i << " " << a[i];
    EXPECT_DOUBLE_EQ(a[5]["unscaledTime"].get<double>(), a[4]["unscaledTime"].get<double>());
    EXPECT_GT(a[7]["unscaledTime"].get<double>(), a[5]["unscaledTime"].get<double>());
    EXPECT_EQ(a[8]["sdk"]["appopen"]["shows"], 0); // the return from the dialog is no reason for one
}

} // namespace
} // namespace wt::testing
