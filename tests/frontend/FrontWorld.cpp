/*
 * Gives each front-end test registered component types, an empty event hub and a fixed random
 * seed, and writes scene lists for tests that change scenes.
 */
#include "FrontWorld.h"

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "frontend/FrontendTypes.h"
#include "frontend/MenuManager.h"
#include "game/EventManager.h"

namespace wt {

FrontWorld::FrontWorld() {
    RegisterFrontendTypes();
    EventManager::ClearAll();
    Random::InitState(7);
}

FrontWorld::~FrontWorld() { EventManager::ClearAll(); }

void FrontWorld::WriteBuild(const std::vector<std::pair<std::string, std::string>>& scenes) {
    nlohmann::json names = nlohmann::json::array();
    for (const auto& [name, objects] : scenes) {
        names.push_back(name);
        // The objects text must already be a JSON array, as it is pasted in unchanged.
        WriteAsset("Scenes/" + name, R"({"objects": )" + objects + "}");
    }
    WriteAsset("Scenes", nlohmann::json({{"scenes", names}}).dump());
    // Restarts last, once all assets are written.
    RestartEngine();
}

std::string FrontWorld::ActiveScene() { return engine().scenes().active().name(); }

} // namespace wt
