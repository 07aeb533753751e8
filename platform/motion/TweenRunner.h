#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Ease.h"
#include "Tween.h"
#include "TweenHandle.h"
#include "engine/EngineSystem.h"

namespace wt {

class Object;

// Runs the engine's tweens in game time, once a frame after the physics steps (the
// engine's AfterFixedSteps runs every frame, before LateUpdate). A tween counts from
// the game time at which it was started and ends exactly `duration` later.
class TweenRunner : public EngineSystem {
public:
    // The current engine's runner; made and added to the engine on first use.
    static TweenRunner& Get();

    // Animates from get() now to target; a duration of 0 (or less) completes before returning.
    static TweenHandle To(Object& owner, std::function<float()> get, std::function<void(float)> set, float target,
                          float duration, Ease ease = Ease::OutQuad, std::function<void()> onComplete = {});
    // The same for a float that lives in the owner.
    static TweenHandle To(Object& owner, float& value, float target, float duration, Ease ease = Ease::OutQuad,
                          std::function<void()> onComplete = {});

    // Stops every tween of the owner without completing it.
    void KillAll(const Object& owner);
    std::size_t activeCount() const;

    void AfterFixedSteps(double alpha) override;

private:
    TweenHandle Add(std::shared_ptr<Tween> tween);

    std::vector<std::shared_ptr<Tween>> running_;
    std::vector<std::shared_ptr<Tween>> stepping_; // being advanced right now
};

} // namespace wt
