#include "GameWorld.h"

#include <fstream>

#include "engine/Random.h"
#include "engine/Registry.h"

namespace wt {

GameWorld::GameWorld() {
    CopyShippedClips(WT_ASSETS_DIR); // the shipped figures' walks and idles
    RegisterGameTypes();
    EventManager::ClearAll();
    Random::InitState(7);
}

GameWorld::~GameWorld() { EventManager::ClearAll(); }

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
