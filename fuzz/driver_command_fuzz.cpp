// One line of the automation protocol: any bytes. The answer is always one JSON object
// that says whether the command was done.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzScratch.h"
#include "driver/Driver.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace {

// An engine with a small screen to find, read and press.
struct World {
    std::filesystem::path dir;
    std::unique_ptr<wt::Engine> engine;
    std::unique_ptr<wt::Driver> driver;

    World() {
        dir = fuzz::MakeScratchDir("driver-fuzz");
        wt::Debug::SetStderr(false);
        wt::RegisterEngineTypes();
        engine = std::make_unique<wt::Engine>(wt::Engine::Options{dir, dir, 1.0 / 60, true});
        wt::GameObject* canvas = wt::GameObject::Create("Canvas");
        wt::GameObject* button = wt::GameObject::Create("Play");
        button->transform().SetParent(&canvas->transform());
        button->AddComponent<wt::Button>();
        button->AddComponent<wt::Text>()->text = "Play";
        wt::GameObject* slider = wt::GameObject::Create("Volume");
        slider->transform().SetParent(&canvas->transform());
        slider->AddComponent<wt::Slider>();
        driver = std::make_unique<wt::Driver>(*engine);
    }
};

// Long advances are the protocol's job, not a parser's fault: left out to keep runs short.
bool LongAdvance(std::string_view line) {
    const nlohmann::json command = nlohmann::json::parse(line, nullptr, false);
    if (!command.is_object() || command.value("cmd", nlohmann::json()) != "advance") return false;
    for (const char* key : {"frames", "seconds"})
        if (auto it = command.find(key); it != command.end() && it->is_number() && it->get<double>() > 600) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (LongAdvance(line)) return 0;
    const std::string answer = world.driver->Handle(line);
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("ok") || !parsed["ok"].is_boolean()) std::abort();
    if (answer.find('\n') != std::string::npos) std::abort(); // one answer, one line
    return 0;
}
