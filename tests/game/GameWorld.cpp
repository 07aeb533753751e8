#include "GameWorld.h"

#include "engine/Random.h"

namespace wt {

GameWorld::GameWorld() {
    RegisterGameTypes();
    EventManager::ClearAll();
    Random::InitState(7);
}

GameWorld::~GameWorld() { EventManager::ClearAll(); }

std::vector<GameObject*> GameWorld::Load(const std::string& objectsJson) {
    auto roots = ContentLoader(assetsDir()).Build(nlohmann::json::parse(objectsJson), "GameTest");
    std::vector<GameObject*> out;
    for (auto& r : roots) {
        out.push_back(r.get());
        engine().scenes().active().AddRoot(r);
    }
    return out;
}

GameObject* GameWorld::Find(const std::string& path) { return engine().scenes().active().Find(path); }

} // namespace wt
