#pragma once

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "game/EventManager.h"
#include "game/GameTypes.h"
#include "game/JeepController.h"

namespace wt {

// A TestWorld with the game's components registered, the shipped clips and an empty event hub.
class GameWorld : public TestWorld {
protected:
    GameWorld();
    ~GameWorld() override;

    // The gameplay scene of GameContent.h with an empty first level and its jeep; whether it loaded.
    bool LoadGameplay();
    // The gameplay loaded, its level started and `seconds` stepped, so the jeep has spawned: the jeep.
    JeepController* StartGameplay(double seconds = 1.1);
    // A content file as the game ships it, as the objects JSON Load takes, without the
    // parts of libraries this program leaves out (drawing).
    static std::string Shipped(const std::string& path);
};

} // namespace wt
