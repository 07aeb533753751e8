/*
 * Starts tweens and advances them after the fixed steps, as a system of the current engine. To
 * builds a tween and Add puts it in running_; AfterFixedSteps moves that list to stepping_,
 * advances each entry and returns the unfinished ones. The runner holds the owning pointers, while
 * handles hold weak ones.
 */
#include "TweenRunner.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace wt {

// Created and added to the engine on first use, so no setup call is needed.
TweenRunner& TweenRunner::Get() {
    Engine& engine = Engine::current();
    if (auto* runner = engine.GetSystem<TweenRunner>()) return *runner;
    auto runner = std::make_shared<TweenRunner>();
    TweenRunner& ref = *runner;
    engine.AddSystem(std::move(runner));
    return ref;
}

TweenHandle TweenRunner::To(Object& owner, std::function<float()> get, std::function<void(float)> set, float target,
                            float duration, Ease ease, std::function<void()> onComplete) {
    auto tween = std::make_shared<Tween>(owner.weak_from_this(), get(), target, Engine::current().time().time, duration,
                                         ease, std::move(set), std::move(onComplete));
    // The negated test covers zero, negative and NaN durations. The setter and onComplete run
    // before To returns, and the handle is then empty because nothing else owns the tween.
    if (!(duration > 0)) {
        tween->Complete();
        return TweenHandle(tween);
    }
    return Get().Add(std::move(tween));
}

TweenHandle TweenRunner::To(Object& owner, float& value, float target, float duration, Ease ease,
                            std::function<void()> onComplete) {
    // The tween keeps a raw pointer, so value must live at least as long as the tween can run, for
    // instance as a member of owner.
    float* v = &value;
    return To(
        owner, [v] { return *v; }, [v](float x) { *v = x; }, target, duration, ease, std::move(onComplete));
}

TweenHandle TweenRunner::Add(std::shared_ptr<Tween> tween) {
    TweenHandle handle(tween);
    running_.push_back(std::move(tween));
    return handle;
}

void TweenRunner::KillAll(const Object& owner) {
    for (auto& t : running_)
        if (t->ownedBy(&owner)) t->Kill();
    // A callback may call this in the middle of a step, when tweens are split over both lists.
    // Entries already moved back to running_ are null here.
    for (auto& t : stepping_)
        if (t && t->ownedBy(&owner)) t->Kill();
}

std::size_t TweenRunner::activeCount() const {
    auto alive = [](const std::shared_ptr<Tween>& t) { return t->alive(); };
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), alive) +
        std::count_if(stepping_.begin(), stepping_.end(), [&](const auto& t) { return t && alive(t); }));
}

void TweenRunner::AfterFixedSteps(double) {
    // The time is read once, so all tweens in this pass are shown at the same moment.
    const double now = Engine::current().time().time;
    // A completion may start new tweens: they join running_, not the list being walked.
    stepping_.swap(running_);
    for (auto& tween : stepping_)
        if (tween->Advance(now)) running_.push_back(std::move(tween));
    // Drops the finished tweens, which empties their handles.
    stepping_.clear();
}

} // namespace wt
