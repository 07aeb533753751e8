// Driver sessions of the real program: one that only quits (wall time from start to exit, and
// its peak resident set), the screenshot command at 1280x720 once the GL driver is up, and the
// time a command takes when commands come pipelined.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "ChildProcess.h"
#include "Median.h"

namespace {

constexpr int kRuns = 7;
constexpr int kShots = 15;
constexpr int kCommands = 5000;

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The summary's peak_rss_mb from the session's standard error; negative when missing.
double PeakRss(const std::filesystem::path& errorFile) {
    std::ifstream in(errorFile);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("peak_rss_mb: ", 0) == 0) return std::stod(line.substr(13));
    return -1;
}

struct Quit {
    double ms = -1;
    double rssMb = -1;
};

// On the data folder of an earlier run, as every start but an install's first one.
Quit QuitRun(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    const auto errors = dir / "stderr.txt";
    Quit run;
    const auto start = std::chrono::steady_clock::now();
    {
        wt::ChildProcess game({WILDTRAIL_BIN, "--headless", "--driver", "--data-dir", (dir / "d").string()},
                              errors.string());
        if (!game.started()) return run;
        const bool ok = game.Ask(R"({"cmd":"quit"})").find("\"ok\":true") != std::string::npos;
        if (game.Wait() != 0 || !ok) return run;
    }
    run.ms = MsSince(start);
    run.rssMb = PeakRss(errors);
    return run;
}

// Median milliseconds of a 1280x720 screenshot of the menu, the first one (which loads the
// GL driver) left out; negative when a screenshot fails.
double ScreenshotMs(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    wt::ChildProcess game({WILDTRAIL_BIN, "--headless", "--driver", "--size", "1280x720", "--data-dir", dir.string()});
    if (!game.started()) return -1;
    for (int frame = 0; frame < 600; ++frame) {
        game.Ask(R"({"cmd":"advance","frames":1})");
        if (game.Ask(R"({"cmd":"scene"})").find("\"Menu\"") != std::string::npos) break;
    }
    game.Ask(R"({"cmd":"advance","frames":30})");
    const std::string shot = R"({"cmd":"screenshot","file":")" + (dir.parent_path() / "wt-shot.png").string() + "\"}";
    std::vector<double> times;
    for (int i = 0; i <= kShots; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (game.Ask(shot).find("\"ok\":true") == std::string::npos) return -1;
        if (i > 0) times.push_back(MsSince(start));
    }
    game.Ask(R"({"cmd":"quit"})");
    std::filesystem::remove(dir.parent_path() / "wt-shot.png");
    return wt::Median(times);
}

// Microseconds a "scene" command takes, sent kCommands at once and answered in a stream.
double CommandUs(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    wt::ChildProcess game({WILDTRAIL_BIN, "--headless", "--driver", "--data-dir", dir.string()});
    if (!game.started() || game.Ask(R"({"cmd":"scene"})").find("\"ok\":true") == std::string::npos) return -1;
    std::string lines;
    for (int i = 0; i < kCommands; ++i) lines += "{\"cmd\":\"scene\"}\n";
    lines.pop_back();
    const auto start = std::chrono::steady_clock::now();
    std::thread sender([&] { game.Send(lines); });
    int answered = 0;
    while (answered < kCommands && game.ReadLine().find("\"ok\":true") != std::string::npos) ++answered;
    const double us = MsSince(start) * 1000.0 / kCommands;
    sender.join();
    game.Ask(R"({"cmd":"quit"})");
    return answered == kCommands ? us : -1;
}

// Three runs of a measurement into runs; false, with the failure said, when one fails (below 0).
template <class Measure>
bool Repeat(std::vector<double>& runs, Measure measure, const char* failure) {
    for (int i = 0; i < 3; ++i) {
        const double value = measure();
        if (value < 0) {
            std::printf("driver_timing: %s\n", failure);
            return false;
        }
        runs.push_back(value);
    }
    return true;
}

} // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() / ("wt-driver-" + std::to_string(::getpid()));
    std::vector<double> quitMs, quitRss;
    std::filesystem::remove_all(dir);
    QuitRun(dir); // makes the data folder
    for (int i = 0; i < kRuns; ++i) {
        const Quit run = QuitRun(dir);
        if (run.ms < 0 || run.rssMb < 0) {
            std::printf("driver_timing: a session that only quits did not end cleanly\n");
            return 1;
        }
        quitMs.push_back(run.ms);
        quitRss.push_back(run.rssMb);
    }
    std::vector<double> shotMs, commandUs;
    if (!Repeat(
            shotMs, [&] { return ScreenshotMs(dir / "shots"); }, "a screenshot failed") ||
        !Repeat(
            commandUs, [&] { return CommandUs(dir / "commands"); }, "pipelined commands went unanswered"))
        return 1;
    std::filesystem::remove_all(dir);
    std::printf("driver_quit_ms: %.1f ms (median of %d)\n", wt::Median(quitMs), kRuns);
    std::printf("driver_quit_rss_mb: %.1f MB (median of %d)\n", wt::Median(quitRss), kRuns);
    std::printf("screenshot_ms_720p: %.1f ms (median of %d sessions of %d)\n", wt::Median(shotMs), 3, kShots);
    std::printf("driver_command_us: %.2f us (median of %d sessions of %d pipelined)\n", wt::Median(commandUs), 3,
                kCommands);
    return 0;
}
