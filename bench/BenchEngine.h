#pragma once

#include <filesystem>
#include <memory>

#include "engine/Engine.h"

namespace wt {

// An engine on a throwaway data folder (with an empty assets folder inside, for content a
// benchmark writes), removed with it; physics steps once per frame.
struct BenchEngine {
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;

    BenchEngine();
    ~BenchEngine();
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;
};

} // namespace wt
