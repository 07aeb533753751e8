#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector3.h"

namespace wt {

class JeepController;

// Puts the jeep back at the last checkpoint, with no advert, when the player cannot
// drive on: upside down or on its side, below the world (fallen off or through the
// ground), or stuck with the gas held and going nowhere. It watches only while the
// player drives, so cutscenes, fades and the pause never trigger it; the 2x/4x tip
// on a stalled climb holds off the stuck rule while it shows.
class JeepRecovery : public Component {
public:
    float tippedSeconds = 3;
    float belowSeconds = 1.5f;
    float stuckSeconds = 7;
    float floorHeight = -30; // below this the jeep has fallen whatever lies under it

    static constexpr float kTippedUp = 0.55f; // leaning past about 57 degrees: going over, or over
    static constexpr float kStuckKmh = 2;
    static constexpr float kStuckMetres = 1.5f; // moving this far is progress
    static constexpr float kThrottleHeld = 0.3f;
    static constexpr float kGroundRay = 2000;

    static void Describe(TypeBuilder<JeepRecovery>& t);

    void Start() override;
    void Update() override;

private:
    bool Tipped() const;
    bool BelowTheWorld() const;
    bool Stuck();
    void Watch(float& since, bool now, float limit, std::string_view why, float dt);
    void Restart();

    JeepController* jeep_ = nullptr;
    float tipped_ = 0, below_ = 0, stuck_ = 0;
    Vector3 anchor_;
    bool reset_ = false;
};

} // namespace wt
