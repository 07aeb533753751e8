#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace wt {

// The wildtrail program: options, settings, the engine and its frame loop.
class GameApp {
public:
    struct Options {
        bool headless = false;
        bool driver = false;
        std::filesystem::path dataDir;
        std::filesystem::path settingsFile;
        std::optional<std::uint64_t> seed;
        bool autoplay = false;      // the autopilot plays
        std::string levels = "0-4"; // the levels it plays
        int stories = 1;            // how many times it plays them in one run
        bool asPlayer = false;      // it drives from the screen and the keys, not the route
        std::string scene;          // where the run starts, after the first scene's services
    };

    // Parses the command line; returns the exit status when the run ends here (help, version, bad option).
    static std::optional<int> Parse(int argc, char** argv, Options& out);
    static std::filesystem::path DefaultDataDir();
    static std::filesystem::path AssetsDir();

    explicit GameApp(Options options) : options_(std::move(options)) {}
    // 0 when the game ended normally, 1 with a message on stderr for a content or settings error.
    int Run();

private:
    // --settings, else the shipped default settings.
    std::filesystem::path SettingsFile() const;
    // The data folder, created, with the log file opened in it; empty (message printed) when it cannot be made.
    std::optional<std::filesystem::path> PrepareDataDir() const;

    Options options_;
};

} // namespace wt
