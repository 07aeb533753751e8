/*
 * Puts the game on top of TestWorld. The constructor registers the component types and resets the
 * event hub and the random seed; LoadGameplay writes the scene, level and jeep assets before it
 * loads the scene that needs them, and StartGameplay then raises the level start and steps until
 * the jeep exists.
 */
#include "GameWorld.h"

#include <fstream>

#include "GameContent.h"
#include "engine/Random.h"
#include "engine/Registry.h"

namespace wt {

GameWorld::GameWorld() {
    CopyShippedClips(WT_ASSETS_DIR); // the shipped figures' walks and idles
    RegisterGameTypes();
    // The hub is static and outlives a world, so it is emptied here and again in the destructor.
    EventManager::ClearAll();
    Random::InitState(7);
}

GameWorld::~GameWorld() { EventManager::ClearAll(); }

bool GameWorld::LoadGameplay() {
    WriteAsset("Scenes/Gameplay", content::kGameplay);
    WriteAsset("Levels/Level_0", R"({"name": "Level_0"})");
    WriteAsset("Jeep/Jeep_0", content::kJeep);
    return engine().scenes().LoadNow("Gameplay");
}

JeepController* GameWorld::StartGameplay(double seconds) {
    EXPECT_TRUE(LoadGameplay());
    EventManager::Raise(EventManager::onLevelStart);
    StepSeconds(seconds);
    JeepController* jeep = JeepController::instance.get();
    EXPECT_TRUE(jeep) << "no jeep spawned";
    return jeep;
}

namespace {
// Filters by the Registry, so RegisterGameTypes must have run first.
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
