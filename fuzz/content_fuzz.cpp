// A content file as the loader reads it from the assets folder: any bytes. Only a
// content error may stop the load; built objects are torn down again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzScratch.h"
#include "engine/ContentError.h"
#include "engine/ContentLoader.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/GameObject.h"

namespace {

struct World {
    std::filesystem::path dir;
    std::unique_ptr<wt::Engine> engine;

    World() {
        dir = fuzz::MakeScratchDir("content-fuzz");
        std::filesystem::create_directories(dir / "assets");
        wt::Debug::SetStderr(false);
        wt::RegisterEngineTypes();
        engine = std::make_unique<wt::Engine>(wt::Engine::Options{dir, dir / "assets", 1.0 / 60, true});
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    fuzz::WriteInput(world.dir / "assets" / "Fuzz.json", data, size);
    wt::ContentLoader loader(world.dir / "assets");
    try {
        // A file may name itself as a template: the loader must notice the loop.
        nlohmann::json file = loader.ReadFile("Fuzz");
        for (const auto& root : loader.Build(file.is_array() ? file : nlohmann::json::array({file}), "Fuzz"))
            world.engine->DestroyImmediate(*root);
    } catch (const wt::ContentError&) {}
    world.engine->Step();
    return 0;
}
