#pragma once

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/ContentLoader.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "game/EventManager.h"
#include "game/GameTypes.h"

namespace wt {

// A TestWorld with the game's components registered and an empty event hub, which
// builds content from JSON the way scenes and templates are built.
class GameWorld : public TestWorld {
protected:
    GameWorld();
    ~GameWorld() override;

    // Builds the objects of a content file and adds them to the active scene.
    std::vector<GameObject*> Load(const std::string& objectsJson);
    GameObject* Find(const std::string& path);
    // A content file as the game ships it, as the objects JSON Load takes, without the
    // parts of libraries this program leaves out (drawing).
    static std::string Shipped(const std::string& path);
};

} // namespace wt
