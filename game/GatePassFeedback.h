#pragma once

#include "GuideTarget.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector2.h"

namespace wt {

// What a player sees when the jeep passes a checkpoint gate: a short screen flash and a
// coin that pops up, rises and fades. The gate's own sound plays from the jeep.
class GatePassFeedback : public Component {
public:
    Ref<CanvasGroup> flash;
    Ref<CanvasGroup> coinPop;

    static constexpr float kFlashSeconds = 0.35f, kFlashAlpha = 0.6f;
    static constexpr float kPopSeconds = 1.2f, kPopRise = 110; // layout pixels

    static void Describe(TypeBuilder<GatePassFeedback>& t);

    void Play();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Subscription reached_;
    void OnReached(GuideTarget& target);
    void Stop();

    float since_ = -1; // seconds since the pass; below 0 while idle
    Vector2 popHome_;
    bool popHomeKnown_ = false;
};

} // namespace wt
