// The autopilot drives the first level past its billboards in the real program,
// and each billboard's impression reaches the analytics record on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<std::string> EventNames(const fs::path& jsonl) {
    std::vector<std::string> names;
    std::ifstream in(jsonl);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) names.push_back(json::parse(line).value("name", ""));
    return names;
}

TEST(BillboardRunTest, DrivingTheFirstLevelPastItsBillboardsSendsTheirImpressionEvents) {
    const wt::ScratchDir dir("billboards");
    const json commands[] = {
        {{"cmd", "remote.set"},
         {"values",
          {{"level_1_1", true}, {"level_1_2", false}, {"level_1_3", true}, {"level_1_4", true}, {"level_1_5", true}}}},
        {{"cmd", "nativeads.set"}, {"fill", "noicon"}},
        {{"cmd", "advance"}, {"seconds", 300}}, // the autopilot quits once the level is done
    };
    const auto run =
        wt::testing::RunDriven(dir, {std::begin(commands), std::end(commands)}, "--autoplay --levels 0 --seed 3");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto names = EventNames(dir / "data" / "analytics.jsonl");

    EXPECT_EQ(std::count(names.begin(), names.end(), "Imersive_ad_level_1_1_billBoard"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Imersive_ad_level_1_2_billBoard"), 0)
        << "a billboard switched off is never seen";
    EXPECT_EQ(std::count(names.begin(), names.end(), "Imersive_ad_level_1_5_billBoard"), 1)
        << "the last billboard is passed too";
}

} // namespace
