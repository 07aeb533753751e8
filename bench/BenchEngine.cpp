/*
 * Builds an engine on a uniquely named temporary folder and takes both down in a fixed order. The
 * folders must exist before the engine is constructed with their paths.
 */
#include "BenchEngine.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

#include "engine/Debug.h"

namespace wt {

BenchEngine::BenchEngine() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wildtrail-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the path is taken from the buffer
    // only afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    dir = pattern;
    Debug::SetStderr(false);
    Engine::Options options;
    options.dataDir = dir;
    options.assetsDir = dir / "assets";
    std::filesystem::create_directories(options.assetsDir);
    options.frameTime = 1.0 / 60;
    engine = std::make_unique<Engine>(options);
    engine->time().fixedDeltaTime = options.frameTime;
}

BenchEngine::~BenchEngine() {
    // The engine goes first, while its data folder still exists; left to member destruction, it
    // would outlive the folder.
    engine.reset();
    std::filesystem::remove_all(dir);
}

} // namespace wt
