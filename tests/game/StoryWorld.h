/*
 * Lets a test play one level template: PlayLevel writes the assets, loads the scene and runs its
 * first frame, and the helpers then end shots and reach scripts.
 */
#pragma once

#include <functional>
#include <string>

#include "GameContent.h"
#include "GameWorld.h"
#include "game/GameData.h"
#include "game/GameManager.h"

namespace wt {

// The gameplay scene running one level template written by the test as Level_0, with
// a counter of onLevelStart raises.
class StoryWorld : public GameWorld {
protected:
    void PlayLevel(const std::string& levelJson) {
        WriteAsset("Scenes/Gameplay", content::kGameplay);
        WriteAsset("Levels/Level_0", levelJson);
        // Gives each car number from 0 to 4 a template, so a test may store another car first.
        for (int car = 0; car < 5; ++car) WriteAsset("Jeep/Jeep_" + std::to_string(car), content::kJeep);
        ASSERT_TRUE(engine().scenes().LoadNow("Gameplay"));
        counter_ = MakeObject("Counter");
        // Subscribed before the first Step, so a start raised in that frame counts too.
        countLevelStarts_ = EventManager::onLevelStart.Add(counter_, std::function<void()>([this] { ++levelStarts; }));
        Step();
    }
    void RaiseCameraEnd() { EventManager::Raise(EventManager::onCameraEnd); }
    template <class T>
    T* Script(const std::string& path) {
        GameObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Not reset by PlayLevel: it adds up over several calls in one test.
    int levelStarts = 0;

private:
    Subscription countLevelStarts_;
    GameObject* counter_ = nullptr;
};

} // namespace wt
