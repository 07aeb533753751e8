#pragma once

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

class JeepController;

// Shows the 2x/4x tip whenever the jeep stalls on a climb in 2x: the gas held, the
// nose up the slope and almost no way made, for a moment. Not more often than every
// `repeatSeconds`, so a player who chose to stay in 2x is not nagged.
class StallHint : public Component {
public:
    float stallSeconds = 1.5f;
    float repeatSeconds = 10;

    static constexpr float kStallKmh = 4;
    static constexpr float kUphill = 0.12f; // the nose's rise per metre, about 7 degrees
    static constexpr float kThrottleHeld = 0.3f;

    static void Describe(TypeBuilder<StallHint>& t);

    void Start() override;
    void Update() override;

private:
    bool Stalled() const;

    JeepController* jeep_ = nullptr;
    float stalled_ = 0;
    double shownAt_ = -1e9;
};

} // namespace wt
