// The player bot drives level 1 of the real program headless from the screen alone:
// with the level's authored route taken out of the content, it still gets to the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

class PlayerBotRunTest : public ProgramFixture {};

TEST_F(PlayerBotRunTest, LevelOneIsDrivenToItsEndWithoutTheAuthoredRoute) {
    fs::copy(WT_SOURCE_ASSETS, dir_ / "assets", fs::copy_options::recursive);
    const fs::path level = dir_ / "assets/Levels/Level_0.json";
    json content = json::parse(std::ifstream(level));
    ASSERT_TRUE(DropRoutes(content["children"]));
    std::ofstream(level) << content.dump();

    ProgramRun run = RunProgram(dir_, "--headless --autoplay --as-player --levels 0 --seed 3", "",
                                "WILDTRAIL_ASSETS='" + (dir_ / "assets").string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    auto summary = run.Summary();
    EXPECT_EQ(summary["levels_completed"], "1");
    EXPECT_LE(std::stoi(summary["resets"]), 3);
    EXPECT_NE(Read("data/wildtrail.log").find("Autopilot: level 1 completed after"), std::string::npos);
}

} // namespace
} // namespace wt::testing
