#pragma once

#include <functional>
#include <memory>

#include "Ease.h"

namespace wt {

class Object;

// One float animated from a start value to a target over a duration of game time. It belongs
// to an owner: once the owner is destroyed it stops without completing.
class Tween {
public:
    // start: the game time it begins at.
    Tween(std::weak_ptr<Object> owner, float from, float to, double start, double duration, Ease ease,
          std::function<void(float)> apply, std::function<void()> onComplete);

    // Shows the value for game time `now`; false once it is over (completed, killed or orphaned).
    bool Advance(double now);
    // Jumps to the target and completes; a tween completes once.
    void Complete();
    void Kill() { alive_ = false; }
    bool alive() const;
    bool ownedBy(const Object* owner) const;

private:
    std::weak_ptr<Object> owner_;
    const Object* ownerKey_;
    float from_;
    float to_;
    double start_;
    double duration_;
    Ease ease_;
    std::function<void(float)> apply_;
    std::function<void()> onComplete_;
    bool alive_ = true;
};

} // namespace wt
