// The driver's remote.set with any bytes as its values: the whole line goes through the
// driver as a tester would send it, then the values are read as the switches read them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzScratch.h"
#include "config/SwitchesCommands.h"
#include "driver/Driver.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "services/MachineDeviceQueries.h"
#include "services/SandboxRemoteConfig.h"

namespace {

struct World {
    std::unique_ptr<wt::Engine> engine;
    std::shared_ptr<wt::SandboxRemoteConfig> remote = std::make_shared<wt::SandboxRemoteConfig>();
    std::unique_ptr<wt::Driver> driver;

    World() {
        const std::filesystem::path dir = fuzz::MakeScratchDir("remote-fuzz");
        wt::Debug::SetEnabled(false);
        engine = std::make_unique<wt::Engine>(wt::Engine::Options{dir, dir, 1.0 / 60, true});
        driver = std::make_unique<wt::Driver>(*engine);
        wt::AddSwitchesCommands(*driver, remote, std::make_shared<wt::MachineDeviceQueries>());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::string values(reinterpret_cast<const char*>(data), size);
    const std::string answer = world.driver->Handle(R"({"cmd":"remote.set","values":)" + values + "}");
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("ok") || !parsed["ok"].is_boolean()) std::abort();
    return 0;
}
