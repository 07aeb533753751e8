#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../ads/PlacementWorld.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "game/EventManager.h"
#include "game/GameTypes.h"

namespace wt {

// The placement service on a started controller, with the game's components registered, for
// the hooks of the game screens.
class HookWorld : public PlacementWorld {
protected:
    HookWorld() {
        RegisterGameTypes();
        EventManager::ClearAll();
    }
    ~HookWorld() override { EventManager::ClearAll(); }

    GameObject* Load(const std::string& objectJson) {
        return TestWorld::Load("[" + objectJson + "]", "HookTest").at(0);
    }

    // The placement service with every advert switch on and the pacing window `delay` seconds.
    void StartAllOn(double delay = 0) {
        StartPlacements(delay);
        for (const auto& s : RemoteConfig::switches())
            if (auto* flag = std::get_if<bool RemoteConfig::*>(&s.field)) remote->*(*flag) = true;
        StepSeconds(3); // past the rewarded spacing
    }

    // Closes the interstitial on screen, if any, and waits past the controller's spacing.
    void CloseInterstitial() {
        Step(2);
        sdk->Close(AdFormat::Interstitial);
        StepSeconds(2);
    }

    int InterstitialShows() const { return sdk->state(AdFormat::Interstitial).shows; }
    const std::string& LastPlacement(AdFormat format) const { return sdk->state(format).placement; }
};

} // namespace wt
