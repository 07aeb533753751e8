// The autopilot plays the real program headless, as a player would, and the summary
// and the stored progress show what it did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "ProgramFixture.h"
#include "ProgramRun.h"

namespace wt::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Every launch in these tests gets the fixture's dir_, so progress written by one run is still
// there for a later run to read. The checks therefore come from three places: the run's summary,
// its log, and preferences read back by a fresh launch.
class AutoplayTest : public ProgramFixture {
protected:
    // Starts the program a second time, with the driver instead of the autopilot, and asks for one
    // stored integer. Call it after the run under test has ended. A result of -1 means that no
    // answer came or that the answer held no value.
    int Pref(const std::string& key) {
        ProgramRun run =
            RunProgram(dir_, "--headless --driver", CommandLines({Cmd("prefs.get", {{"key", key}, {"type", "int"}})}));
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value; the -1 below then fails the caller's comparison as well.
        EXPECT_EQ(run.status, 0) << run.err;
        return run.answers.empty() ? -1 : run.answers[0].value("value", -1);
    }
};

// The coins the gameplay scene pays for a level, as authored.
int LevelCoins(int level) {
    // Reading the amount from the scene keeps the expected payouts right when the authored coins
    // change.
    std::ifstream in(fs::path(WT_SOURCE_ASSETS) / "Scenes/Gameplay.json");
    json scene = json::parse(in);
    // Depth-first search through nested children. The lambda has to be a std::function so that it
    // can call itself by name. -1 means "not in this subtree", so an authored amount of 0 still
    // counts as found.
    std::function<int(const json&)> find = [&](const json& o) -> int {
        // The level is zero-based and isn't range-checked here, so callers must stay within the
        // authored list.
        for (const auto& c : o.value("components", json::array()))
            if (c.value("type", "") == "LevelComplete") return c["levelCoins"][level].get<int>();
        for (const auto& child : o.value("children", json::array()))
            if (int coins = find(child); coins >= 0) return coins;
        return -1;
    };
    for (const auto& root : scene["objects"])
        if (int coins = find(root); coins >= 0) return coins;
    return -1;
}

TEST_F(AutoplayTest, TheFirstLevelIsCompletedAndPaidOnce) {
    ProgramRun run = RunProgram(dir_, "--headless --autoplay --levels 0 --seed 3");
    ASSERT_EQ(run.status, 0) << run.err;
    auto summary = run.Summary();
    EXPECT_EQ(summary["levels_completed"], "1");
    for (const char* key : {"total_cash", "unlock_level", "frames", "game_seconds", "wall_seconds", "resets"})
        EXPECT_TRUE(summary.count(key)) << key;

    // Without this guard a failed lookup would go unnoticed: -1 + 200 would make 199 the expected
    // balance below.
    ASSERT_GT(LevelCoins(0), 0);
    EXPECT_EQ(Pref("UnlockLevel0"), 1);
    // The 200 is a bonus on top of the authored coins. Exact equality also catches a second
    // payout.
    EXPECT_EQ(Pref("TotalCash"), LevelCoins(0) + 200);
}

TEST_F(AutoplayTest, AllFiveCoursesAreCompletedInOrder) {
    ProgramRun run = RunProgram(dir_, "--headless --autoplay --levels 0-4 --seed 5");
    ASSERT_EQ(run.status, 0) << run.err;
    auto summary = run.Summary();
    EXPECT_EQ(summary["levels_completed"], "5");
    // Levels count from 0, so 4 is the last course: finishing it unlocks nothing further.
    EXPECT_EQ(summary["unlock_level"], "4");
    int paid = 0;
    for (int level = 0; level < 5; ++level) paid += LevelCoins(level) + 200;
    EXPECT_EQ(summary["total_cash"], std::to_string(paid));
    // Each level is chosen on the menu's level selection, in order.
    const std::string log = Read("data/wildtrail.log");
    // Carried from one search to the next, so each button press must appear in the log after the
    // one before it.
    std::size_t at = 0;
    for (int level = 1; level <= 5; ++level) {
        at = log.find("Autopilot: pressing level " + std::to_string(level) + " button", at);
        ASSERT_NE(at, std::string::npos) << "level " << level << " chosen in the menu, in order";
    }
    // A control is pressed once a decision: each level-complete screen's way out asks its
    // interstitial hook once (refused, the level's own advert has just been asked for).
    int refused = 0;
    // The ++p steps past the start of the last match; without it the same line would be found
    // forever.
    for (std::size_t p = 0; (p = log.find("Ads Time not Meet", p)) != std::string::npos; ++p) ++refused;
    EXPECT_LE(refused, 5);
}

// The driver's autopilot takes over from states a player can leave the game in, closes
// what covers it, goes back to the menu the way a player would and completes level 1.
TEST_F(AutoplayTest, TheDrivenAutopilotTakesOverFromWhereverThePlayerLeftTheGame) {
    const std::string menu = "Menu/MenuCanvas/";
    // The argument is zero-based: 2 selects what the log calls level 3.
    const json toLevel3 =
        Cmd("call", {{"path", "Menu/Menu"}, {"component", "MenuManager"}, {"method", "SelectLevel"}, {"arg", 2}});
    const json loadLevel =
        Cmd("call", {{"path", "Menu/Menu"}, {"component", "MenuManager"}, {"method", "CurrentScreen"}, {"arg", 9}});
    const json pause = Cmd("call", {{"path", "Gameplay/UI"}, {"component", "UIManager"}, {"method", "GamePause"}});
    struct Case {
        const char* state;
        std::string args;
        std::vector<json> script;
        const char* way; // the log line of its way back
    };
    const Case cases[] = {
        {"level 3 paused, time stopped",
         "",
         {Advance(3), toLevel3, loadLevel, Advance(20), pause, Advance(1)},
         "Autopilot: leaving level 3 for the menu: pressing Menu"},
        {"the shop's purchase dialog",
         "",
         {Advance(3), Click(menu + "MainMenu/Shop"), Click(menu + "Shop/Coins1000"), Advance(0.5)},
         "Autopilot: pressing the purchase dialog's cancel button"},
        {"the garage",
         "",
         {Advance(3), Click(menu + "MainMenu/Garage"), Advance(1)},
         "Autopilot: pressing Garage screen's way back"},
        {"the ad test screen under the debugger and an advert that waits for its close",
         "--scene AdTest",
         {Advance(3), Cmd("ads.set", {{"format", "interstitial"}, {"closeAfterSeconds", nullptr}}),
          Click("AdTest/AdTestCanvas/AdConsole/ShowDebugger"),
          Click("AdTest/AdTestCanvas/AdConsole/RequestInterstitilAd"), Advance(2),
          Click("AdTest/AdTestCanvas/AdConsole/ShowInterstitilAd"), Advance(0.5)},
         "Autopilot: pressing the advert's close button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // A copy, so that c.script keeps its own length and still tells where the shared commands
        // begin.
        std::vector<json> script = c.script;
        // In turn: the idle state, a range that must be refused, a valid start, a second start
        // while the first is playing, time to play, and the final state.
        for (const json& command :
             {Cmd("autoplay.state"), Cmd("autoplay", {{"levels", "7"}}), Cmd("autoplay", {{"levels", "0"}}),
              Cmd("autoplay", {{"levels", "0"}}), Advance(600), Cmd("autoplay.state")})
            script.push_back(command);
        ProgramRun run = RunDriven(dir_, script, c.args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::size_t n = c.script.size();
        // The six shared commands plus one further answer after them. With a setup of 6 commands
        // that makes 13, and the final state sits at index 11.
        ASSERT_EQ(run.answers.size(), n + 7);
        // A refused setup command would leave the game outside the state that the case is named
        // after.
        for (std::size_t i = 0; i < n; ++i) EXPECT_TRUE(run.answers[i]["ok"].get<bool>()) << run.answers[i].dump();
        EXPECT_FALSE(run.answers[n]["playing"].get<bool>());
        EXPECT_EQ(run.answers[n + 1]["error"], "\"levels\" must be N or A-B within 0-4, not \"7\"");
        // Accepted straight after the refusal, which shows that the bad range started nothing.
        EXPECT_TRUE(run.answers[n + 2]["ok"].get<bool>());
        EXPECT_EQ(run.answers[n + 3]["error"], "the autopilot is already playing");
        const json& state = run.answers[n + 5];
        EXPECT_TRUE(state["done"].get<bool>()) << state.dump();
        EXPECT_EQ(state["failure"], "");
        EXPECT_GE(state["levelsCompleted"].get<int>(), 1);
        EXPECT_TRUE(run.Logged(c.way));
        EXPECT_TRUE(run.Logged("Autopilot: story done after"));
        // The cases share one directory, so stored progress and the log must go before the next
        // case starts.
        std::filesystem::remove_all(dir_ / "data");
    }
}

TEST_F(AutoplayTest, ABadLevelRangeIsRefused) {
    // One past the last level, a reversed range, a non-number and a range without a start.
    for (const char* levels : {"5", "3-1", "x", "-2"}) {
        SCOPED_TRACE(levels);
        EXPECT_NE(RunProgram(dir_, std::string("--headless --autoplay --levels ") + levels).status, 0);
    }
}

} // namespace
} // namespace wt::testing
