// The real program plays a level headless: what it sent is in analytics.jsonl, one line
// an event, and the run summary counts the same lines.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(HeadlessRunTest, ARunLeavesTheMilestonesItsLengthReachedAndCountsThem) {
    const wt::ScratchDir dir("analytics-run");
    const std::string command = "'" WILDTRAIL_BIN "' --headless --autoplay --levels 0 --seed 3 --data-dir '" +
                                (dir / "data").string() + "' > '" + (dir / "out.txt").string() + "' 2> '" +
                                (dir / "err.txt").string() + "' < /dev/null";
    int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << std::ifstream(dir / "err.txt").rdbuf();

    std::map<std::string, std::string> summary;
    std::ifstream out(dir / "out.txt");
    for (std::string line; std::getline(out, line);)
        if (auto colon = line.find(": "); colon != std::string::npos)
            summary[line.substr(0, colon)] = line.substr(colon + 2);
    ASSERT_TRUE(summary.count("events_sent") && summary.count("frames"));

    std::vector<json> lines;
    std::ifstream file(dir / "data" / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) lines.push_back(json::parse(line));
    EXPECT_EQ(summary["events_sent"], std::to_string(lines.size()));

    // Seconds of real time since the counter started (headless: 60 frames a second), and
    // when each milestone falls: half a second, then one step a second from 0.
    const double played = std::stod(summary["frames"]) / 60.0;
    const std::pair<const char*, double> milestones[] = {{"Session_1_Minutes", 61.5},
                                                         {"Session_5_Minutes", 301.5},
                                                         {"Session_10_Minutes", 601.5},
                                                         {"Session_15_Minutes", 901.5},
                                                         {"Session_20_Minutes", 1201.5}};
    std::vector<std::string> sent, expected;
    for (const json& l : lines)
        if (l["name"].get<std::string>().rfind("Session_", 0) == 0)
            sent.push_back(l["service"].get<std::string>() + "/" + l["name"].get<std::string>());
    for (const auto& [name, at] : milestones)
        if (at + 0.1 < played) expected.push_back(std::string("analytics_backend/") + name);
    ASSERT_GT(played, 62.0) << "a level lasts longer than the first milestone";
    EXPECT_EQ(sent, expected);
    fs::remove_all(dir);
}

} // namespace
