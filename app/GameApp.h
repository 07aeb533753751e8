#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "DataDirLock.h"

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
        bool autoplay = false;                // the autopilot plays
        std::string levels = "0-4";           // the levels it plays
        int stories = 1;                      // how many times it plays them in one run
        bool asPlayer = false;                // it drives from the screen and the keys, not the route
        std::string scene;                    // where the run starts, after the first scene's services
        int width = 1280, height = 720;       // the window's size, or the view's headless
        std::filesystem::path record;         // where the run is recorded
        std::filesystem::path replay;         // the record this run replays
        bool replayWindow = false;            // the replay shows in the window
        std::optional<long long> replayUntil; // the replay stops after this frame, the driver open
    };

    // Parses the command line; returns the exit status when the run ends here (help, version, bad option).
    static std::optional<int> Parse(int argc, char** argv, Options& out);
    // "WxH" with both sides from 64 to 8192 pixels; false for anything else.
    static bool ParseSize(const std::string& text, int& width, int& height);
    static std::filesystem::path DefaultDataDir();
    static std::filesystem::path AssetsDir();
    // Every component type of the content, as the program registers them.
    static void RegisterAllTypes();

    explicit GameApp(Options options) : options_(std::move(options)) {}
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;
    // Exit status when another game holds the data directory.
    static constexpr int kDataDirInUse = 3;

    // 0 when the game ended normally, 1 with a message on stderr for a content or settings error,
    // kDataDirInUse when another game runs on the same data directory.
    int Run();

private:
    // --settings, else the shipped default settings.
    std::filesystem::path SettingsFile() const;
    // The data folder, created and locked, with the log file opened in it; empty (message
    // printed, the exit status in status) when it cannot be made or another game holds it.
    std::optional<std::filesystem::path> PrepareDataDir(int& status);

    // A replay's data folder: --data-dir when new or empty, else a scratch folder of its own.
    std::optional<std::filesystem::path> ReplayDataDir(int& status);

    Options options_;
    std::optional<DataDirLock> lock_;
    std::filesystem::path scratchDir_; // removed when the run ends
};

} // namespace wt
