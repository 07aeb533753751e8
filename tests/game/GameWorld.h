#pragma once

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "game/EventManager.h"
#include "game/GameTypes.h"

namespace wt {

// A TestWorld with the game's components registered, the shipped clips and an empty event hub.
class GameWorld : public TestWorld {
protected:
    GameWorld();
    ~GameWorld() override;

    // A content file as the game ships it, as the objects JSON Load takes, without the
    // parts of libraries this program leaves out (drawing).
    static std::string Shipped(const std::string& path);
};

} // namespace wt
