// Whole autoplay runs of the real program with the placement switches and the ad sandbox
// steered through the settings file: what the game screens ask for and what is shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramFixture.h"
#include "ProgramRun.h"

namespace wt::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the whole program as a separate process and compares what its run summary, its log and its
// analytics record say about adverts. The first three tests write a settings file and let the
// autopilot play one level under it. The others send a script of driver commands and check the
// answers by their position in that script, so inserting a step shifts the indexes checked further
// down. Each run works in the fixture's scratch folder, where the helpers read the log and the
// analytics record once the program has ended.
class PlacementsRunTest : public ProgramFixture {
protected:
    // The shipped settings with every boolean remote switch set to `on`, written to the scratch folder.
    fs::path Settings(bool on, bool fill = true) {
        std::ifstream in(fs::path(WT_SOURCE_ASSETS) / "settings.default.json");
        json s = json::parse(in);
        // Only booleans are replaced; numbers and strings, such as amounts and delays, keep their
        // shipped values.
        for (auto& [key, value] : s["remoteConfig"]["values"].items())
            if (value.is_boolean()) value = on;
        // Has to follow the loop, which would otherwise set this switch to `on` along with the
        // rest.
        s["remoteConfig"]["values"]["rateUsRC"] = false; // no dialog to answer in these runs
        // Each format's whole entry is replaced, so no other shipped option of it remains. A
        // filled advert closes by itself after 2 seconds, since nobody is there to close it.
        for (const char* f : {"interstitial", "rewarded", "banner", "mrec", "appopen"})
            s["adMediation"][f] =
                fill ? json{{"fill", true}, {"closeAfterSeconds", 2}} : json{{"fill", false}, {"error", "NoFill"}};
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program is started on it.
        std::ofstream(dir_ / "settings.json") << s.dump();
        return dir_ / "settings.json";
    }
    ProgramRun Autoplay(const fs::path& settings) {
        return RunProgram(dir_, "--headless --autoplay --levels 0 --seed 3 --settings " + settings.string());
    }
    // "ad_impression" events of the record whose ad_format is `format`.
    int Impressions(const std::string& format) const {
        std::istringstream lines(Read("data/analytics.jsonl"));
        int n = 0;
        for (std::string line; std::getline(lines, line);) {
            // A line that is not valid JSON throws here and fails the test instead of being
            // skipped.
            json e = json::parse(line);
            if (e["name"] != "ad_impression") continue;
            // Parameters are name and value pairs: ["ad_format", "INTER"] adds 1 when `format` is
            // "INTER", any other pair adds 0.
            for (const auto& p : e["parameters"]) n += p[0] == "ad_format" && p[1] == format;
        }
        return n;
    }
    // Counts occurrences, not lines: a text found twice in one line counts as 2, and one that is
    // part of a longer word counts too.
    int Logged(const std::string& text) const {
        const std::string log = Read("data/wildtrail.log");
        int n = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    }
};

TEST_F(PlacementsRunTest, EverySwitchOnAsksPacedInterstitialsAndTheSummaryAgreesWithTheRecord) {
    ProgramRun run = Autoplay(Settings(true));
    // Stops the test here on a failed run, because std::stoi below throws on a summary value that
    // is missing or not a number.
    ASSERT_EQ(run.status, 0) << run.err;
    auto summary = run.Summary();
    EXPECT_EQ(summary["levels_completed"], "1");
    const int requested = std::stoi(summary["interstitials_requested"]);
    const int shown = std::stoi(summary["interstitials_shown"]);
    EXPECT_GE(requested, 2); // the play button, then the engine start a pacing window later
    EXPECT_GE(requested, shown);
    EXPECT_GE(shown, 1);
    // Ties the log to the summary: this line must appear exactly once for each interstitial
    // counted as requested.
    EXPECT_EQ(Logged("==================== Ads Time Counter Start  ====================="), requested);
    // At least one ask has to fall inside the pacing window and be turned away, or the run has not
    // exercised the pacing.
    EXPECT_GE(Logged("==================== Ads Time not Meet  ====================="), 1);
    EXPECT_EQ(Impressions("INTER"), shown);
    // Sets no minimum for rewarded videos; with none shown, both sides are 0 and still agree.
    EXPECT_EQ(Impressions("REWARDED"), std::stoi(summary["rewarded_shown"]));
    for (const char* event : {"QB_MainMenu", "QB_Level_1_Play", "QB_Level_1_Complete"})
        EXPECT_GE(Logged(event), 1) << event;
}

TEST_F(PlacementsRunTest, EverySwitchOffAsksNoAdvertAtAll) {
    ProgramRun run = Autoplay(Settings(false));
    ASSERT_EQ(run.status, 0) << run.err;
    auto summary = run.Summary();
    EXPECT_EQ(summary["levels_completed"], "1");
    EXPECT_EQ(summary["interstitials_requested"], "0");
    EXPECT_EQ(summary["interstitials_shown"], "0");
    EXPECT_EQ(summary["rewarded_shown"], "0");
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(Impressions("INTER") + Impressions("REWARDED"), 0);
}

TEST_F(PlacementsRunTest, ASandboxFailingEveryLoadStillCompletesTheLevel) {
    // The switches stay on while every load fails, so the screens still ask and the level has to
    // go on without an advert.
    ProgramRun run = Autoplay(Settings(true, false));
    ASSERT_EQ(run.status, 0) << run.err;
    auto summary = run.Summary();
    EXPECT_EQ(summary["levels_completed"], "1");
    EXPECT_GE(std::stoi(summary["interstitials_requested"]), 1);
    EXPECT_EQ(summary["interstitials_shown"], "0");
    EXPECT_EQ(summary["rewarded_shown"], "0");
}

TEST_F(PlacementsRunTest, TheMenuCashVideoPaysTheRemoteAmountWhenItIsWatched) {
    json values = {{"Rewarded_cash_Price", 750}};
    // The advert state is read 0.2 seconds after the call, while the video is up; the 6 seconds
    // after that let it finish before the balance is read again.
    std::vector<json> script = {
        Cmd("remote.set", {{"values", values}}),
        Advance(4),
        Cmd("prefs.get", {{"key", "TotalCash"}, {"type", "int"}}), // 2
        Cmd("call", {{"path", "Menu/Menu"}, {"component", "MenuManager"}, {"method", "WatchVideoToGetCash"}}),
        Advance(0.2),
        Cmd("ads.state"), // 5
        Advance(6),
        Cmd("prefs.get", {{"key", "TotalCash"}, {"type", "int"}}), // 7
    };
    ProgramRun run = RunDriven(dir_, script);
    ASSERT_EQ(run.status, 0) << run.err;
    // One answer more than the script has steps, coming after theirs, so answers[i] belongs to
    // script[i].
    ASSERT_EQ(run.answers.size(), script.size() + 1) << run.out;
    EXPECT_EQ(run.answers[5]["sdk"]["rewarded"]["placement"], "Rewarded_cash_Price");
    // A balance that has no value yet counts as 0, so a new player must end with exactly 750.
    EXPECT_EQ(run.answers[7]["value"].get<int>(), run.answers[2].value("value", 0) + 750);
    EXPECT_TRUE(run.Logged("QB_MainMenu"));
}

// A cash video whose reward never came must not pay again on the next video's reward.
TEST_F(PlacementsRunTest, ACashVideoWithoutItsRewardPaysNothingThenTheNextPaysOnce) {
    const json watch =
        Cmd("call", {{"path", "Menu/Menu"}, {"component", "MenuManager"}, {"method", "WatchVideoToGetCash"}});
    const json cash = Cmd("prefs.get", {{"key", "TotalCash"}, {"type", "int"}});
    // Each video closes after 1 second and is given 3, so both balances are read after it has
    // gone. The reward mode is changed between the two videos.
    std::vector<json> script = {
        Cmd("remote.set", {{"values", {{"Rewarded_cash_Price", 750}}}}),
        Cmd("ads.set", {{"format", "rewarded"}, {"reward", "never"}, {"closeAfterSeconds", 1}}),
        Advance(4),
        cash,
        watch,
        Advance(3),
        cash, // 3, 6: nothing paid
        Cmd("ads.set", {{"format", "rewarded"}, {"reward", "before"}}),
        Advance(3),
        watch,
        Advance(3),
        cash, // 11: paid once
    };
    ProgramRun run = RunDriven(dir_, script);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.answers.size(), script.size() + 1) << run.out;
    const int before = run.answers[3].value("value", 0);
    EXPECT_EQ(run.answers[6].value("value", 0), before);
    // Measured from the balance before the first video: starting at 0, the result must be 750,
    // while a reward left pending from the first would make it 1500.
    EXPECT_EQ(run.answers[11].value("value", 0), before + 750);
    EXPECT_TRUE(run.Logged("-------- Reward Skipped --------"));
}

// A driven session with the start, engine-start, pause and level-complete interstitials on and
// a short pacing window: each reaches the ad network under its own name, a request inside the
// window is refused, and a rewarded skip of the first opening skips it.
TEST_F(PlacementsRunTest, ADrivenSessionShowsEachInterstitialUnderItsNameAndARewardedSkipSkips) {
    json values = {{"Inter_start", true},      {"Inter_start_engine", true}, {"Inter_pause_btn", true},
                   {"Inter_lvl_complt", true}, {"Inter_ads_dly", 3},         {"rateUsRC", false}};
    const std::string menu = "Menu/MenuCanvas/", ui = "Gameplay/UI/";
    auto call = [](const std::string& path, const std::string& component, const std::string& method) {
        return Cmd("call", {{"path", path}, {"component", component}, {"method", method}});
    };
    // The waits are fitted to the 3 second window. The second pause comes 0.3 + 2 + 0.1 = 2.4
    // seconds after the first and falls inside it; the level is finished another 0.3 + 4 seconds
    // later, well outside. Changing a wait or Inter_ads_dly can turn a refused request into a
    // shown one.
    std::vector<json> script = {
        Cmd("remote.set", {{"values", values}}),
        Cmd("ads.set", {{"format", "interstitial"}, {"closeAfterSeconds", 1}}),
        Cmd("ads.set", {{"format", "rewarded"}, {"closeAfterSeconds", 1}, {"reward", "before"}}),
        Advance(3),
        Click(menu + "MainMenu/Play"),
        Advance(0.2),
        Cmd("ads.state"), // 6: the play button's interstitial
        Advance(2),
        Click(menu + "ModeSelection/Story"),
        Advance(3),
        call("ModeSelectCutScene/Director", "ModeSelectCutScene", "SkipCutScene"),
        Advance(4),
        Click(menu + "LevelSelection/Level1"),
        Advance(3),
        call("Gameplay/Level_0/Opening", "Level1StartCutScene", "WatchVideoToSkipIntro"),
        Advance(0.2),
        Cmd("ads.state"), // 16: the skip's rewarded video
        Advance(3),
        Cmd("find", {{"path", "Gameplay/Level_0/Opening"}}), // 18: skipped
        Advance(1),
        Click(ui + "HudCanvas/StartEngine"),
        Advance(2.5),
        Cmd("ads.state"), // 22: the engine start's interstitial
        Advance(4),
        Click(ui + "HudCanvas/HUD/Pause"),
        Advance(0.3),
        Cmd("ads.state"), // 26: the pause button's interstitial
        Advance(2),
        Click(ui + "ScreenCanvas/PausePanel/Resume"),
        Advance(0.1),
        Click(ui + "HudCanvas/HUD/Pause"),
        Advance(0.3),
        Cmd("ads.state"), // 32: inside the window: nothing new
        Click(ui + "ScreenCanvas/PausePanel/Resume"),
        Advance(4),
        call("Gameplay/Level_0/AfterDropOff/Checkpoint_3", "EnableCheckpoint", "EnableCheckpointTrigger"),
        call("Gameplay/Level_0/FinishPoint", "FinishPoint", "LevelComplete"),
        Advance(0.5),
        Cmd("ads.state"), // 38: the level-complete interstitial
    };
    ProgramRun run = RunDriven(dir_, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json>& a = run.answers;
    ASSERT_EQ(a.size(), script.size() + 1) << run.out;
    // Checked before any lookup, since `a` is const and reading a key that is not there is
    // undefined. The message gives the index of the failed step and its answer.
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i]["ok"], true) << i << ": " << a[i].dump();
    auto inter = [&](std::size_t i) { return a[i]["sdk"]["interstitial"]; };
    EXPECT_EQ(inter(6)["placement"], "Inter_start");
    EXPECT_EQ(a[16]["sdk"]["rewarded"]["placement"], "Rewarded_Lvl_1Strt_skipIntro");
    EXPECT_FALSE(a[18]["activeInHierarchy"].get<bool>()) << "the opening is skipped once the reward is granted";
    EXPECT_EQ(inter(22)["placement"], "Inter_start_engine");
    EXPECT_EQ(inter(26)["placement"], "Inter_pause_btn");
    // Compares the number of shows because the placement proves nothing here: both pauses would
    // leave the same name.
    EXPECT_EQ(inter(32)["shows"], inter(26)["shows"]) << "a second pause inside the window shows nothing";
    EXPECT_EQ(inter(38)["placement"], "Inter_lvl_complt");
    // Exactly one more than at the first pause: the refused request was not kept and shown later.
    EXPECT_EQ(inter(38)["shows"].get<int>(), inter(26)["shows"].get<int>() + 1);
    EXPECT_TRUE(run.Logged("==================== Ads Time not Meet  ====================="));
    EXPECT_TRUE(run.Logged("HideStartCutScene"));
}

} // namespace
} // namespace wt::testing
