/*
 * Computes a tween's value from the time elapsed since its start and hands it to a callback.
 * Advance is called repeatedly until it returns false; Complete applies the target and then runs
 * the completion callback.
 */
#include "Tween.h"

#include "engine/Object.h"

namespace wt {
namespace {
// Frame times add up to slightly less than the duration they cover.
constexpr double kTimeSlack = 1e-9;
} // namespace

Tween::Tween(std::weak_ptr<Object> owner, float from, float to, double start, double duration, Ease ease,
             std::function<void(float)> apply, std::function<void()> onComplete)
    : owner_(std::move(owner)), ownerKey_(owner_.lock().get()), from_(from), to_(to), start_(start),
      duration_(duration), ease_(ease), apply_(std::move(apply)), onComplete_(std::move(onComplete)) {}

bool Tween::alive() const {
    if (!alive_) return false;
    std::shared_ptr<Object> owner = owner_.lock();
    return owner && !owner->destroyed();
}

// Compares addresses only, so the owner is not locked or dereferenced.
bool Tween::ownedBy(const Object* owner) const { return ownerKey_ == owner; }

bool Tween::Advance(double now) {
    if (!alive()) {
        alive_ = false;
        return false;
    }
    double elapsed = now - start_;
    // A duration of 0 also ends here at the start time, before the division below.
    if (elapsed + kTimeSlack >= duration_) {
        Complete();
        return false;
    }
    float t = static_cast<float>(elapsed / duration_);
    apply_(from_ + (to_ - from_) * Evaluate(ease_, t));
    // apply_ may have killed this tween, so the flag is read again.
    return alive_;
}

void Tween::Complete() {
    if (!alive_) return;
    // Cleared before the callbacks, so a nested Complete returns at once.
    alive_ = false;
    apply_(to_); // exactly the target, whatever the curve's rounding
    if (onComplete_) onComplete_();
}

} // namespace wt
