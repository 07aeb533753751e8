// Wall time from starting the program to its first drawn menu frame, headless: the
// driver steps frames until the menu scene is active, then draws it into a photo.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kTargetMs = 200;
constexpr int kRuns = 5;

struct Child {
    pid_t pid = -1;
    FILE* in = nullptr;
    FILE* out = nullptr;
};

Child Start(const std::string& dataDir) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 1, 0);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    std::string bin = WILDTRAIL_BIN, dir = dataDir;
    char* argv[] = {bin.data(), const_cast<char*>("--headless"), const_cast<char*>("--driver"),
                    const_cast<char*>("--data-dir"), dir.data(), nullptr};
    Child c;
    if (posix_spawn(&c.pid, bin.c_str(), &actions, nullptr, argv, environ) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    c.in = fdopen(toChild[1], "w");
    c.out = fdopen(fromChild[0], "r");
    return c;
}

std::string Ask(Child& c, const std::string& command) {
    std::fputs((command + "\n").c_str(), c.in);
    std::fflush(c.in);
    char line[4096];
    return std::fgets(line, sizeof line, c.out) ? line : "";
}

// Milliseconds to the first menu frame, or a negative number when the menu never came.
double OneRun(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    const auto start = std::chrono::steady_clock::now();
    Child c = Start(dir.string());
    if (c.pid < 0) return -1;
    bool menu = false;
    for (int frame = 0; frame < 600 && !menu; ++frame) {
        Ask(c, R"({"cmd":"advance","frames":1})");
        menu = Ask(c, R"({"cmd":"scene"})").find("\"Menu\"") != std::string::npos;
    }
    if (menu) Ask(c, R"({"cmd":"screenshot","file":")" + (dir / "menu.png").string() + "\"}");
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Ask(c, R"({"cmd":"quit"})");
    std::fclose(c.in);
    std::fclose(c.out);
    waitpid(c.pid, nullptr, 0);
    return menu ? ms : -1;
}

} // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() / ("wt-startup-" + std::to_string(getpid()));
    std::vector<double> runs;
    for (int i = 0; i < kRuns; ++i) {
        const double ms = OneRun(dir);
        if (ms < 0) {
            std::printf("startup_to_menu: the menu was never reached\n");
            return 1;
        }
        runs.push_back(ms);
    }
    std::filesystem::remove_all(dir);
    std::sort(runs.begin(), runs.end());
    const double median = runs[runs.size() / 2];
    std::printf("startup_to_menu_ms: %.1f (median of %d, min %.1f, max %.1f; target < %.0f, ratio %.2f)\n", median,
                kRuns, runs.front(), runs.back(), kTargetMs, median / kTargetMs);
    return 0;
}
