// Whole-story timing: the autopilot plays the five levels headless from the splash,
// several times on fresh data folders; the medians of the run summaries' figures.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Median.h"

namespace {

// With three runs the median is the middle one, so a single slow run does not shift the result.
constexpr int kRuns = 3;

// Splits each line at its first colon and space, so "speedup: 12.5" gives the key "speedup" and
// the value "12.5". Lines without that separator are skipped, and a repeated key keeps its last
// value.
std::map<std::string, std::string> Summary(const std::string& out) {
    std::map<std::string, std::string> summary;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (auto colon = line.find(": "); colon != std::string::npos)
            summary[line.substr(0, colon)] = line.substr(colon + 2);
    return summary;
}

struct Figure {
    const char* summaryKey;
    const char* name;
    const char* unit;
};

constexpr Figure kFigures[] = {
    {"wall_seconds", "story_wall_s", "s"},
    {"speedup", "story_speedup", "x"},
    {"frame_logic_us_median", "frame_logic_us_median", "us"},
    {"frame_logic_us_p99", "frame_logic_us_p99", "us"},
    {"peak_rss_mb", "peak_rss_mb_headless", "MB"},
};

} // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() / ("wt-story-" + std::to_string(::getpid()));
    std::map<std::string, std::vector<double>> runs;
    for (int i = 0; i < kRuns; ++i) {
        std::filesystem::remove_all(dir);
        wt::ChildProcess game({WILDTRAIL_BIN, "--headless", "--autoplay", "--data-dir", dir.string()});
        // The output is read before the exit is awaited; the other way round, a child could block
        // on a full pipe that nobody empties.
        const auto summary = Summary(game.ReadAll());
        const int status = game.Wait();
        // The count check must come before at(), which throws on a missing key.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || summary.count("levels_completed") == 0 ||
            summary.at("levels_completed") != "5") {
            std::printf("story_timing: run %d did not complete the story\n", i + 1);
            return 1;
        }
        // A key absent from the summary is skipped, so the run count printed at the end is taken
        // per figure. strtod stops at the first character that is not part of the number.
        for (const Figure& f : kFigures)
            if (auto it = summary.find(f.summaryKey); it != summary.end())
                runs[f.name].push_back(std::strtod(it->second.c_str(), nullptr));
    }
    std::filesystem::remove_all(dir);
    for (const Figure& f : kFigures)
        std::printf("%s: %.1f %s (median of %zu)\n", f.name, wt::Median(runs[f.name]), f.unit, runs[f.name].size());
    return 0;
}
