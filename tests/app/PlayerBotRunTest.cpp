// The player bot drives the real program headless from the screen alone: with the
// levels' authored routes taken out of the content, it still gets to their ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramFixture.h"
#include "ProgramRun.h"

namespace wt::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Drops every object that carries the autopilot's route; true when one was dropped.
bool DropRoutes(json& objects) {
    bool dropped = false;
    for (auto it = objects.begin(); it != objects.end();) {
        bool route = false;
        for (const auto& c : it->value("components", json::array())) route |= c.value("type", "") == "AutopilotRoute";
        if (route) {
            it = objects.erase(it);
            dropped = true;
            continue;
        }
        if (it->contains("children")) dropped |= DropRoutes((*it)["children"]);
        ++it;
    }
    return dropped;
}

class PlayerBotRunTest : public ProgramFixture {
protected:
    // The shipped content with no level's route, played as a player with these options.
    ProgramRun PlayWithoutRoutes(const std::string& options) {
        fs::copy(WT_SOURCE_ASSETS, dir_ / "assets", fs::copy_options::recursive);
        for (int n = 0; n < 5; ++n) {
            const fs::path level = dir_ / ("assets/Levels/Level_" + std::to_string(n) + ".json");
            json content = json::parse(std::ifstream(level));
            EXPECT_TRUE(DropRoutes(content["children"])) << level;
            std::ofstream(level) << content.dump();
        }
        return RunProgram(dir_, "--headless --autoplay --as-player " + options, "",
                          "WILDTRAIL_ASSETS='" + (dir_ / "assets").string() + "'");
    }
};

TEST_F(PlayerBotRunTest, LevelOneIsDrivenToItsEndWithoutTheAuthoredRoute) {
    ProgramRun run = PlayWithoutRoutes("--levels 0 --seed 3");
    ASSERT_EQ(run.status, 0) << run.err;
    auto summary = run.Summary();
    EXPECT_EQ(summary["levels_completed"], "1");
    EXPECT_LE(std::stoi(summary["resets"]), 3);
    EXPECT_NE(Read("data/wildtrail.log").find("Autopilot: level 1 completed after"), std::string::npos);
}

TEST_F(PlayerBotRunTest, TheWholeStoryIsDrivenWithAtMostThreeResetsALevel) {
    ProgramRun run = PlayWithoutRoutes("--levels 0-4");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Summary()["levels_completed"], "5");
    const std::regex done(R"(Autopilot: level (\d) completed after \d+ game seconds .* with (\d+) resets)");
    std::istringstream log(Read("data/wildtrail.log"));
    int levels = 0;
    for (std::string line; std::getline(log, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, done)) continue;
        EXPECT_EQ(std::stoi(m[1]), ++levels);
        EXPECT_LE(std::stoi(m[2]), 3) << line;
    }
    EXPECT_EQ(levels, 5);
}

} // namespace
} // namespace wt::testing
