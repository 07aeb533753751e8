// A content file as the loader reads it from the assets folder: any bytes. Only a
// content error may stop the load; built objects are torn down again.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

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
        std::string pattern = (std::filesystem::temp_directory_path() / "wt-content-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        std::filesystem::create_directories(dir / "assets");
        wt::Debug::SetStderr(false);
        wt::RegisterEngineTypes();
        engine = std::make_unique<wt::Engine>(wt::Engine::Options{dir, dir / "assets", 1.0 / 60, true});
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    std::ofstream(world.dir / "assets" / "Fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    wt::ContentLoader loader(world.dir / "assets");
    try {
        // A file may name itself as a template: the loader must notice the loop.
        nlohmann::json file = loader.ReadFile("Fuzz");
        for (const auto& root : loader.Build(file.is_array() ? file : nlohmann::json::array({file}), "Fuzz"))
            world.engine->DestroyImmediate(*root);
    } catch (const wt::ContentError&) {
    }
    world.engine->Step();
    return 0;
}
