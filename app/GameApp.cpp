#include "GameApp.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "Settings.h"
#include "driver/Driver.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"

namespace wt {
namespace {

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

constexpr double kFrameTime = 1.0 / 60.0;

int Fail(const std::string& message) {
    std::cerr << "wildtrail: " << message << "\n";
    return 1;
}

void RunLoop(Engine& engine, bool headless) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!gStop && !engine.application().quitRequested()) {
        if (headless) {
            engine.Step();
            continue;
        }
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.Step(std::min(dt, 0.1)); // a stall is not a leap in game time
        std::this_thread::sleep_until(now + std::chrono::duration<double>(kFrameTime));
    }
}

} // namespace

std::optional<int> GameApp::Parse(int argc, char** argv, Options& out) {
    CLI::App cli{"Wildtrail: a story-driven off-road driving game", "wildtrail"};
    cli.set_version_flag("--version", std::string("wildtrail ") + WT_VERSION);
    cli.add_flag("--headless", out.headless, "No window; fixed frame time, as fast as the machine allows");
    cli.add_flag("--driver", out.driver, "Serve the automation protocol on standard input (with --headless)");
    cli.add_option("--data-dir", out.dataDir, "Where progress, photos and logs are kept");
    cli.add_option("--settings", out.settingsFile, "Build settings file (JSON)")->check(CLI::ExistingFile);
    std::uint64_t seed = 0;
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the game's random stream");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (*seedOption) out.seed = seed;
    if (out.driver && !out.headless) {
        std::cerr << "wildtrail: --driver needs --headless\n";
        return 1;
    }
    return std::nullopt;
}

std::filesystem::path GameApp::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "wildtrail";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "wildtrail";
    return std::filesystem::current_path() / "wildtrail-data";
}

std::filesystem::path GameApp::AssetsDir() {
    if (const char* dir = std::getenv("WILDTRAIL_ASSETS"); dir && *dir) return dir;
    return WT_ASSETS_DIR;
}

int GameApp::Run() {
    Settings settings;
    try {
        settings = Settings::Load(options_.settingsFile);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    std::filesystem::path dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) return Fail("cannot create the data directory '" + dataDir.string() + "': " + ec.message());
    Debug::OpenFile((dataDir / "wildtrail.log").string());

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Random::InitState(options_.seed ? *options_.seed : std::random_device{}());
    RegisterEngineTypes();

    Engine engine({dataDir, AssetsDir(), kFrameTime, options_.headless});
    SceneManager& scenes = engine.scenes();
    if (!scenes.buildList().empty() && !scenes.LoadNow(scenes.buildList().front()))
        return Fail("content error: " + scenes.lastError());

    if (options_.driver) {
        Driver driver(engine);
        driver.Run(std::cin, std::cout);
    } else {
        RunLoop(engine, options_.headless);
    }
    const TimeState& t = engine.time();
    std::cerr << "wildtrail: " << t.frameCount << " frames, " << t.unscaledTime << " s played\n";
    return 0;
}

} // namespace wt
