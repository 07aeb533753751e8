// The rate-us prompt in the real program: it opens over the first completed level,
// holds the coin count-up until the player answers, and a five-star answer is final.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramFixture.h"
#include "ProgramRun.h"

namespace wt::testing {
namespace {

using nlohmann::json;
using RatingDriverTest = ProgramFixture;

const std::string kComplete = "Gameplay/UI/ScreenCanvas/LevelComplete/";
const std::string kDialog = "Gameplay/RateUs";

json CallOn(const std::string& path, const std::string& component, const std::string& method) {
    return Cmd("call", {{"path", path}, {"component", component}, {"method", method}});
}
json Find(const std::string& path) { return Cmd("find", {{"path", path}}); }

// From the menu into the first level, as a player gets there.
std::vector<json> ToFirstLevel() {
    const std::string menu = "Menu/MenuCanvas/";
    return {Advance(3),   Click(menu + "MainMenu/Play"),
            Advance(0.5), Click(menu + "ModeSelection/Story"),
            Advance(3),   CallOn("ModeSelectCutScene/Director", "ModeSelectCutScene", "SkipCutScene"),
            Advance(4),   Click(menu + "LevelSelection/Level1"),
            Advance(4)};
}

TEST_F(RatingDriverTest, TheFirstLevelAsksUntilFiveStarsThenNoLaterLevelAsks) {
    // Only the rate-us switch on: no advert stands between the screens.
    std::vector<json> script = {Cmd("remote.set", {{"values", {{"rateUsRC", true}}}})};
    for (const json& c : ToFirstLevel()) script.push_back(c);
    const std::size_t first = script.size();
    for (const json& c :
         {CallOn("Gameplay/Level_0/AfterDropOff/Checkpoint_3", "EnableCheckpoint", "EnableCheckpointTrigger"),
          CallOn("Gameplay/Level_0/FinishPoint", "FinishPoint", "LevelComplete"),
          Advance(3),
          Find(kDialog),                     // +3: the prompt is up
          Advance(6),                        // +4: the game is frozen behind it
          Find(kComplete + "CompletePanel"), // +5: no count-up yet
          Click(kDialog + "/Dialog/RatePanel/Stars/4"),
          Advance(1),
          Find(kDialog),                                            // +8: closed
          Cmd("prefs.get", {{"key", "RATE_KEY"}, {"type", "int"}}), // +9
          Advance(12),
          Find(kComplete + "CompleteButtons"), // +11: paid out
          Click(kComplete + "CompleteButtons/Next"),
          Advance(6),
          Cmd("scene"),
          CallOn("Gameplay/Level_1/LevelEnd", "Level_2", "LevelCompleteUI"),
          Advance(3),
          Find(kDialog), // +17: not asked again
          Advance(12),
          Find(kComplete + "CompleteButtons"),
          Cmd("events", {{"since", 0}})})
        script.push_back(c);
    ProgramRun run = RunDriven(dir_, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json>& a = run.answers;
    ASSERT_EQ(a.size(), script.size() + 1) << run.out;
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i]["ok"], true) << i << ": " << a[i].dump();
    EXPECT_TRUE(a[first + 3]["activeInHierarchy"].get<bool>());
    EXPECT_EQ(a[first + 4]["timeScale"], 0);
    EXPECT_FALSE(a[first + 5]["activeInHierarchy"].get<bool>()) << "the coins wait for the answer";
    EXPECT_FALSE(a[first + 8]["activeInHierarchy"].get<bool>());
    EXPECT_EQ(a[first + 9]["value"], 0);
    EXPECT_TRUE(a[first + 11]["activeInHierarchy"].get<bool>());
    EXPECT_FALSE(a[first + 17]["activeInHierarchy"].get<bool>());
    EXPECT_TRUE(a[first + 19]["activeInHierarchy"].get<bool>()) << "the second level pays out without asking";
    int fiveStars = 0;
    for (const json& e : a[first + 20]["events"]) fiveStars += e["name"] == "Rate_US_5_Star";
    EXPECT_EQ(fiveStars, 1) << a[first + 20].dump();
    EXPECT_TRUE(run.Logged("Rate Us"));
    EXPECT_TRUE(run.Logged("https://play.google.com/store/apps/details?id=com.example.wildtrail"));
}

} // namespace
} // namespace wt::testing
