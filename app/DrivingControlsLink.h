#pragma once

#include "engine/EngineSystem.h"

namespace wt {

// Shows the renderer's on-screen driving controls exactly while the player HUD is up,
// in the chosen control mode.
class DrivingControlsLink : public EngineSystem {
public:
    void EndFrame() override;
};

} // namespace wt
