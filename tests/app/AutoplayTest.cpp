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

class AutoplayTest : public ProgramFixture {
protected:
    int Pref(const std::string& key) {
        ProgramRun run = RunProgram(dir_, "--headless --driver",
                                    CommandLines({Cmd("prefs.get", {{"key", key}, {"type", "int"}})}));
        EXPECT_EQ(run.status, 0) << run.err;
        return run.answers.empty() ? -1 : run.answers[0].value("value", -1);
    }
};

// The coins the gameplay scene pays for a level, as authored.
int LevelCoins(int level) {
    std::ifstream in(fs::path(WT_SOURCE_ASSETS) / "Scenes/Gameplay.json");
    json scene = json::parse(in);
    std::function<int(const json&)> find = [&](const json& o) -> int {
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

    ASSERT_GT(LevelCoins(0), 0);
    EXPECT_EQ(Pref("UnlockLevel0"), 1);
    EXPECT_EQ(Pref("TotalCash"), LevelCoins(0) + 200);
}

TEST_F(AutoplayTest, AllFiveCoursesAreCompletedInOrder) {
    ProgramRun run = RunProgram(dir_, "--headless --autoplay --levels 0-4 --seed 5");
    ASSERT_EQ(run.status, 0) << run.err;
    auto summary = run.Summary();
    EXPECT_EQ(summary["levels_completed"], "5");
    EXPECT_EQ(summary["unlock_level"], "4");
    int paid = 0;
    for (int level = 0; level < 5; ++level) paid += LevelCoins(level) + 200;
    EXPECT_EQ(summary["total_cash"], std::to_string(paid));
    // Each level is chosen on the menu's level selection, in order.
    const std::string log = Read("data/wildtrail.log");
    std::size_t at = 0;
    for (int level = 1; level <= 5; ++level) {
        at = log.find("Autopilot: pressing level " + std::to_string(level) + " button", at);
        ASSERT_NE(at, std::string::npos) << "level " << level << " chosen in the menu, in order";
    }
}

TEST_F(AutoplayTest, ABadLevelRangeIsRefused) {
    for (const char* levels : {"5", "3-1", "x", "-2"}) {
        SCOPED_TRACE(levels);
        EXPECT_NE(RunProgram(dir_, std::string("--headless --autoplay --levels ") + levels).status, 0);
    }
}

} // namespace
} // namespace wt::testing
