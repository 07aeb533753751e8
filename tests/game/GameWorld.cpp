#include "GameWorld.h"

#include <fstream>

#include "engine/Random.h"
#include "engine/Registry.h"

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

namespace {
void KeepKnownParts(nlohmann::json& object) {
    if (object.contains("components")) {
        nlohmann::json kept = nlohmann::json::array();
        for (auto& c : object["components"])
            if (Registry::Find(c.value("type", ""))) kept.push_back(c);
        object["components"] = kept;
    }
    if (object.contains("children"))
        for (auto& child : object["children"]) KeepKnownParts(child);
}
} // namespace

std::string GameWorld::Shipped(const std::string& path) {
    std::ifstream in(std::string(WT_ASSETS_DIR) + "/" + path);
    nlohmann::json object = nlohmann::json::parse(in);
    KeepKnownParts(object);
    return nlohmann::json::array({object}).dump();
}

} // namespace wt
