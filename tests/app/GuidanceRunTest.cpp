// The HUD's guidance on the real program: the autopilot drives the story as authored, and
// the guide, read where a player (or the player bot) reads it, leads the same way.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramFixture.h"
#include "ProgramRun.h"

namespace wt::testing {
namespace {

using nlohmann::json;

const std::string kHud = "Gameplay/UI/HudCanvas/HUD";

class GuidanceRunTest : public ProgramFixture {};

// Rebuilds the guide's sequence of targets from the log, level by level, and then checks that the
// distances along the road only increase.
TEST_F(GuidanceRunTest, EveryLevelIsGuidedTargetByTargetAlongTheRoadWithoutAWrongWay) {
    ProgramRun run = RunProgram(dir_, "--headless --autoplay --levels 0-4 --seed 5");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.Summary()["levels_completed"], "5");

    // Captures the level, the target's path inside it and its distance. A line ending in
    // "Gameplay/Level_2/Checkpoints/Checkpoint_0 at 140" gives 2, "Checkpoints/Checkpoint_0" and
    // 140.
    const std::regex target(R"(Guide: next target Gameplay/Level_(\d)/(\S+) at (\d+))");
    std::vector<std::vector<std::pair<std::string, int>>> levels(5);
    std::vector<std::string> firstStop(5);
    std::istringstream log(Read("data/wildtrail.log"));
    for (std::string line; std::getline(log, line);) {
        EXPECT_EQ(line.find("WRONG WAY"), std::string::npos) << line;
        std::smatch m;
        if (!std::regex_search(line, m, target)) continue;
        // Used directly as an index; the run is given levels 0 to 4, which matches the five
        // entries.
        const int n = std::stoi(m[1]);
        levels[n].emplace_back(m[2], std::stoi(m[3]));
        // rfind from position 0 is a prefix test. Waymarks are passed over, and the first other
        // target of the level is kept.
        if (firstStop[n].empty() && m[2].str().rfind("Waymarks/", 0) != 0) firstStop[n] = m[2];
    }
    for (std::size_t n = 0; n < levels.size(); ++n) {
        ASSERT_GE(levels[n].size(), 5u) << "level " << n;
        EXPECT_EQ(firstStop[n], "Checkpoints/Checkpoint_0") << "level " << n << ": the waymarks lead to it";
        // Strictly less, so a target announced twice at the same distance fails as well as one
        // further back.
        for (std::size_t k = 1; k < levels[n].size(); ++k)
            EXPECT_LT(levels[n][k - 1].second, levels[n][k].second)
                << "level " << n << ": " << levels[n][k].first << " after " << levels[n][k - 1].first;
    }
}

TEST_F(GuidanceRunTest, TheFirstLevelShowsItsKeysThenTheGuideObjectiveAndSpeed) {
    std::vector<json> commands;
    // 180 rounds of half a second cover 90 seconds of play. Each round sends eight commands, and
    // the reading loop below relies on that count and order.
    for (int k = 0; k < 180; ++k) {
        commands.push_back(Advance(0.5));
        for (const char* path : {"/WrongWay", "", "/Guide/Arrow"})
            commands.push_back(Cmd("find", {{"path", kHud + path}}));
        for (const char* path : {"/Guide/Distance", "/Objective", "/Speedometer/Value"})
            commands.push_back(Cmd("text", {{"path", kHud + path}}));
        commands.push_back(Cmd("find", {{"path", "Gameplay/UI/HelpCanvas/KeyHelp/Panel"}}));
    }
    // Stopped in the middle of the level: the run ends with its level unplayed.
    ProgramRun run = RunDriven(dir_, commands, "--autoplay --levels 0 --seed 3");
    ASSERT_GE(run.answers.size(), commands.size()) << run.err;

    bool keysShown = false, guided = false, moving = false;
    const std::regex metres(R"(\d+ m)");
    // Steps one round at a time: a[0] is the advance, a[1] to a[3] the finds, a[4] to a[6] the
    // texts and a[7] the key panel. The bound leaves out an incomplete round at the end.
    for (std::size_t i = 0; i + 8 <= run.answers.size(); i += 8) {
        const json* a = &run.answers[i];
        EXPECT_FALSE(a[1].value("activeInHierarchy", false)) << "no wrong way on the authored route";
        keysShown |= a[7].value("activeInHierarchy", false);
        // Rounds with the HUD or the arrow hidden have no guidance to judge. The wrong-way and key
        // checks come before this skip so that they count in every round.
        if (!a[2].value("activeInHierarchy", false) || !a[3].value("activeInHierarchy", false)) continue;
        const std::string distance = a[4].value("text", ""), objective = a[5].value("text", "");
        EXPECT_TRUE(std::regex_match(distance, metres)) << distance;
        // The flags gather over all rounds, so one round with this objective, and one with a speed
        // above 10, is enough.
        guided |= objective == "Follow the track to the ranger post";
        moving |= std::stoi(a[6].value("text", "0")) > 10;
    }
    EXPECT_TRUE(keysShown) << "the keys show as the first engine waits";
    EXPECT_TRUE(guided);
    EXPECT_TRUE(moving) << "the speedometer follows the jeep";
}

} // namespace
} // namespace wt::testing
