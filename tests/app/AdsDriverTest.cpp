// The real program headless, driven as a tester drives a phone build: the ad sandbox
// steered, adverts closed by the player, the app sent to the back and brought to the front.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramFixture.h"
#include "ProgramRun.h"

namespace wt::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the program as a separate process on the fixture's folder and judges it by exit status,
// driver answers and the files it leaves. Runs within one test share that folder, so saved data
// carries over from one to the next.
class AdsDriverTest : public ProgramFixture {
protected:
    // The shipped settings with every advert format failing to fill.
    fs::path FailingSettings() {
        std::ifstream in(fs::path(WT_SOURCE_ASSETS) / "settings.default.json");
        json s = json::parse(in);
        // Replaces each format's whole entry, so no other shipped option of that format remains.
        for (const char* f : {"interstitial", "rewarded", "banner", "mrec", "appopen"})
            s["adMediation"][f] = {{"fill", false}, {"error", "NoFill"}};
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed to the program.
        std::ofstream(dir_ / "failing.json") << s.dump();
        return dir_ / "failing.json";
    }
};

// Only builds the command; it runs when the script holding it is played.
json CallAds(const std::string& method, const std::string& arg) {
    return Cmd(
        "call",
        {{"path", "DontDestroyOnLoad/AdController"}, {"component", "AdController"}, {"method", method}, {"arg", arg}});
}

TEST_F(AdsDriverTest, BadSteeringIsRefusedAndPlayGoesOn) {
    const std::vector<json> bad = {
        Cmd("ads.close", {{"format", "interstitial"}}), // none is showing
        Cmd("ads.set", {{"format", "video"}}),
        Cmd("ads.set", {{"format", "rewarded"}, {"reward", "sometimes"}}),
    };
    std::vector<json> script = bad;
    // A valid command after the three refused ones: its answer, at index 3, shows that the program
    // still takes commands and runs on.
    script.push_back(Advance(1));
    ProgramRun run = RunDriven(dir_, script);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.answers.size(), script.size() + 1);
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(run.answers[i]["ok"].get<bool>()) << run.answers[i];
    EXPECT_TRUE(run.answers[bad.size()]["ok"].get<bool>());
}

TEST_F(AdsDriverTest, TheSecondRunShowsAnAppOpenAdvertOverTheSplashWithTheShippedSettings) {
    ProgramRun first = RunDriven(dir_, {Advance(3), Cmd("ads.state")});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.answers.at(1)["sdk"]["appopen"]["shows"], 0); // never on the first run
    // Uses the same folder as the first run, so the program no longer counts this as a first
    // start. The scene is asked for once with the advert up and again six seconds later.
    ProgramRun second = RunDriven(dir_, {Advance(0.95), Cmd("scene"), Cmd("ads.state"), Advance(6), Cmd("scene")});
    ASSERT_EQ(second.status, 0) << second.err;
    const std::vector<json>& a = second.answers;
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[1]["name"], "Splash");
    EXPECT_TRUE(a[2]["sdk"]["appopen"]["showing"].get<bool>());
    EXPECT_LT(a[0]["unscaledTime"].get<double>(), 0.95); // the splash waits under the advert
    EXPECT_EQ(a[4]["name"], "Menu");                     // and hands over once it closed
}

TEST_F(AdsDriverTest, TryLaterAlertAnsweredByTheDriver) {
    // The fill is switched off before start-up, so that no rewarded advert is ready when one is
    // asked for. The first dismissal removes the alert; the second finds none and must be refused.
    std::vector<json> script = {
        Cmd("ads.set", {{"format", "rewarded"}, {"fill", false}}),
        Advance(3),
        CallAds("ShowRewardedAd", "Rewarded_cash"),
        Cmd("alerts"),
        Cmd("alert.dismiss"),
        Cmd("alerts"),
        Cmd("alert.dismiss"),
        Cmd("quit"),
    };
    ProgramRun run = RunDriven(dir_, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json>& a = run.answers;
    // This script ends with its own quit, so the answers match the commands one for one.
    ASSERT_EQ(a.size(), script.size()) << run.out;
    ASSERT_EQ(a[3]["alerts"].size(), 1u) << a[3];
    EXPECT_EQ(a[3]["alerts"][0]["title"], "Try Later");
    EXPECT_EQ(a[3]["alerts"][0]["message"], "Ad is Not Available right now.");
    EXPECT_TRUE(a[4]["ok"].get<bool>());
    EXPECT_TRUE(a[5]["alerts"].empty());
    EXPECT_FALSE(a[6]["ok"].get<bool>());
}

TEST_F(AdsDriverTest, TheKeyNeverReachesLogDriverOrAnalytics) {
    ASSERT_EQ(RunDriven(dir_, {Advance(3), Cmd("ads.state"), Cmd("log"), Cmd("quit")}).status, 0);
    std::ifstream in(fs::path(WT_SOURCE_ASSETS) / "settings.default.json");
    const std::string key = json::parse(in)["sdkKey"];
    // An empty key would be found in every file, so the search below needs a real one.
    ASSERT_FALSE(key.empty());
    // Searches everything the run left in the folder, including subfolders, so a newly added
    // output file is covered without changing the test.
    for (const fs::directory_entry& f : fs::recursive_directory_iterator(dir_)) {
        if (!f.is_regular_file() || f.path().filename() == "in.txt") continue;
        EXPECT_EQ(Read(fs::relative(f.path(), dir_)).find(key), std::string::npos) << f.path();
    }
}

TEST_F(AdsDriverTest, TheStoryPlaysToTheEndWithEveryFormatFailing) {
    // The path is quoted for the shell in case it contains spaces, and the seed fixes the random
    // choices.
    ProgramRun run =
        RunProgram(dir_, "--headless --autoplay --levels 0-4 --seed 5 --settings '" + FailingSettings().string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string log = Read("data/wildtrail.log");
    // These lines show that the SDK did start and that its loads really failed, so the clean exit
    // was not reached merely because adverts were never tried.
    EXPECT_NE(log.find("-------- MAX SDK Initialized --------"), std::string::npos);
    EXPECT_NE(log.find("-------- Interstitial failed to load with error code: NoFill --------"), std::string::npos);
    EXPECT_NE(log.find("=============> Load Failed App Open Ads <==============="), std::string::npos);
}

} // namespace
} // namespace wt::testing
