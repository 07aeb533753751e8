// Wall time from starting the program headless to its first menu frame, and to that
// frame drawn into a photo: the driver steps frames until the menu scene is active.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "ChildProcess.h"
#include "Median.h"

namespace {

constexpr int kRuns = 7;

struct Run {
    double menuMs = -1;  // the first frame with the menu scene active
    double drawnMs = -1; // that frame drawn and written as a PNG
};

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Run OneRun(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    wt::ChildProcess game({WILDTRAIL_BIN, "--headless", "--driver", "--data-dir", dir.string()});
    if (!game.started()) return run;
    for (int frame = 0; frame < 600 && run.menuMs < 0; ++frame) {
        game.Ask(R"({"cmd":"advance","frames":1})");
        if (game.Ask(R"({"cmd":"scene"})").find("\"Menu\"") != std::string::npos) run.menuMs = MsSince(start);
    }
    if (run.menuMs >= 0 &&
        game.Ask(R"({"cmd":"screenshot","file":")" + (dir / "menu.png").string() + "\"}").find("\"ok\":true") !=
            std::string::npos)
        run.drawnMs = MsSince(start);
    game.Ask(R"({"cmd":"quit"})");
    return run;
}

} // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() / ("wt-startup-" + std::to_string(::getpid()));
    std::vector<double> menu, drawn;
    for (int i = 0; i < kRuns; ++i) {
        const Run run = OneRun(dir);
        if (run.menuMs < 0 || run.drawnMs < 0) {
            std::printf("startup_timing: the menu was never reached or drawn\n");
            return 1;
        }
        menu.push_back(run.menuMs);
        drawn.push_back(run.drawnMs);
    }
    std::filesystem::remove_all(dir);
    std::printf("startup_to_menu_ms: %.1f ms (median of %d)\n", wt::Median(menu), kRuns);
    std::printf("startup_to_drawn_menu_ms: %.1f ms (median of %d)\n", wt::Median(drawn), kRuns);
    return 0;
}
