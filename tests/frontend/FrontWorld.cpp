#include "FrontWorld.h"

#include <nlohmann/json.hpp>

#include "engine/ContentLoader.h"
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

std::vector<GameObject*> FrontWorld::Load(const std::string& objectsJson) {
    auto roots = ContentLoader(assetsDir()).Build(nlohmann::json::parse(objectsJson), "FrontTest");
    std::vector<GameObject*> out;
    for (auto& r : roots) {
        out.push_back(r.get());
        engine().scenes().active().AddRoot(r);
    }
    return out;
}

GameObject* FrontWorld::Find(const std::string& path) { return engine().scenes().active().Find(path); }

void FrontWorld::WriteBuild(const std::vector<std::pair<std::string, std::string>>& scenes) {
    nlohmann::json names = nlohmann::json::array();
    for (const auto& [name, objects] : scenes) {
        names.push_back(name);
        WriteAsset("Scenes/" + name, R"({"objects": )" + objects + "}");
    }
    WriteAsset("Scenes", nlohmann::json({{"scenes", names}}).dump());
    RestartEngine();
}

std::string FrontWorld::ActiveScene() { return engine().scenes().active().name(); }

} // namespace wt
