// Whole-run timing of the game headless: the autopilot plays level 1 of the real
// content from the gameplay scene to its level-complete payout. The story speed-up is
// game seconds over wall seconds; a headless level should run far beyond 200 times
// faster than it is watched.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Autopilot.h"
#include "GameApp.h"
#include "RunStats.h"
#include "engine/Application.h"
#include "engine/ContentLoader.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "game/GameData.h"

namespace wt {
namespace {

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wildtrail-gamebench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        path = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

// One level, start to payout; returns game seconds, or -1 when the autopilot failed.
double PlayLevel(int level, double& wallSeconds) {
    TempDir dir;
    Engine engine({dir.path, GameApp::AssetsDir(), 1.0 / 60.0, true});
    auto stats = std::make_shared<RunStats>();
    auto autopilot = std::make_shared<Autopilot>(Autopilot::Levels{level, level}, *stats);
    engine.AddSystem(stats);
    engine.AddSystem(autopilot);
    autopilot->Begin();
    GameData::CurrentLevelNo(level);
    const auto start = std::chrono::steady_clock::now();
    if (!engine.scenes().LoadNow("Gameplay")) return -1;
    while (!engine.application().quitRequested()) engine.Step();
    wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return autopilot->failure().empty() ? engine.time().time : -1;
}

void BM_OneLevelHeadless(benchmark::State& state) {
    Debug::SetStderr(false);
    GameApp::RegisterAllTypes(); // the gameplay scene carries the placements of the ad framework
    const int level = static_cast<int>(state.range(0));
    double game = 0, wall = 0;
    for (auto _ : state) {
        double w = 0;
        const double g = PlayLevel(level, w);
        if (g < 0) {
            state.SkipWithError("the autopilot did not complete the level");
            break;
        }
        game += g;
        wall += w;
    }
    state.counters["game_seconds"] = benchmark::Counter(game, benchmark::Counter::kAvgIterations);
    state.counters["speedup"] = wall > 0 ? game / wall : 0;
}
BENCHMARK(BM_OneLevelHeadless)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

// Building one content file's objects on the main thread, from JSON already parsed: what a level's
// instantiation or a scene's build costs a frame.
void BM_BuildContent(benchmark::State& state) {
    static const char* const kFiles[] = {"Levels/Level_1", "Jeep/Jeep_0", "Scenes/ModeSelectCutScene", "Scenes/Menu"};
    Debug::SetStderr(false);
    GameApp::RegisterAllTypes();
    TempDir dir;
    Engine engine({dir.path, GameApp::AssetsDir(), 1.0 / 60.0, true});
    const ContentLoader loader(GameApp::AssetsDir());
    const std::string file = kFiles[state.range(0)];
    const nlohmann::json content = loader.ReadFile(file);
    const bool scene = content.contains("objects");
    state.SetLabel(file);
    for (auto _ : state) {
        if (scene)
            benchmark::DoNotOptimize(loader.Build(content["objects"], file));
        else
            benchmark::DoNotOptimize(loader.BuildObject(content, file));
    }
}
BENCHMARK(BM_BuildContent)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace wt
