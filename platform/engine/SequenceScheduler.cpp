#include "SequenceScheduler.h"

#include <algorithm>

#include "Component.h"
#include "Debug.h"

namespace wt {
namespace {
// Absorbs the rounding of summed frame times, so a 1 s wait at 60 Hz ends on frame 60.
constexpr double kTimeSlack = 1e-7;

bool OwnerAlive(const std::weak_ptr<Object>& life, const Component* owner) {
    return !life.expired() && !owner->destroyed();
}
} // namespace

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence) {
    Sequence::Handle h = sequence.Release();
    if (!h) return {};
    auto runner = std::make_shared<SequenceRunner>();
    runner->scheduler = this;
    runner->owner = &owner;
    runner->ownerLife = owner.weak_from_this();
    runner->root = h;
    runner->current = h;
    h.promise().runner = runner.get();
    runners_.push_back(runner);
    ++owner.sequenceCount_;
    Resume(*runner);
    return SequenceHandle(runner);
}

void SequenceScheduler::Stop(const SequenceHandle& handle) {
    auto r = handle.runner().lock();
    if (!r || r->done || r->stopped) return;
    r->stopped = true;
    if (!r->resuming) Finish(*r);
}

void SequenceScheduler::StopAll(Component& owner) {
    if (owner.sequenceCount_ == 0) return;
    for (auto& r : runners_) {
        if (r->owner != &owner || r->done || r->stopped || !r->root) continue;
        r->stopped = true;
        if (!r->resuming) Finish(*r);
    }
}

void SequenceScheduler::Suspend(SequenceRunner& r, std::coroutine_handle<> at, Wait wait) {
    r.current = at;
    r.suspendFrame = frame;
    if (wait.kind == Wait::Kind::GameTime) wait.until += time;
    if (wait.kind == Wait::Kind::RealTime) wait.until += unscaledTime;
    r.wait = std::move(wait);
}

void SequenceScheduler::Resume(SequenceRunner& r) {
    r.resuming = true;
    r.current.resume();
    r.resuming = false;
    if (r.done || r.stopped) Finish(r);
}

void SequenceScheduler::Finish(SequenceRunner& r) {
    if (!r.root) return;
    if (OwnerAlive(r.ownerLife, r.owner)) --r.owner->sequenceCount_;
    // Destroying the outermost frame also destroys every nested sequence it awaits.
    r.root.destroy();
    r.root = {};
    r.stopped = r.stopped || !r.done;
}

bool SequenceScheduler::Ready(SequenceRunner& r, std::uint64_t f, double t, double ut) const {
    if (f <= r.suspendFrame) return false;
    switch (r.wait.kind) {
    case Wait::Kind::GameTime: return t + kTimeSlack >= r.wait.until;
    case Wait::Kind::RealTime: return ut + kTimeSlack >= r.wait.until;
    case Wait::Kind::Until: return r.wait.predicate();
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::EndOfFrame:
    case Wait::Kind::None: return false;
    }
    return false;
}

void SequenceScheduler::StepSequences(std::uint64_t f, double t, double ut) {
    frame = f;
    time = t;
    unscaledTime = ut;
    stepping_ = true;
    // Sequences started during this pass were run to their first wait already. Runners
    // leave the list only in Compact, so a plain pointer stays valid while the list grows.
    const std::size_t count = runners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceRunner* r = runners_[i].get();
        if (!r->root || r->done || r->stopped) continue;
        if (!OwnerAlive(r->ownerLife, r->owner)) {
            r->stopped = true;
            Finish(*r);
            continue;
        }
        if (Ready(*r, f, t, ut)) Resume(*r);
    }
    stepping_ = false;
    Compact();
}

void SequenceScheduler::StepEndOfFrame(std::uint64_t f) {
    stepping_ = true;
    const std::size_t count = runners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceRunner* r = runners_[i].get();
        if (!r->root || r->done || r->stopped) continue;
        if (r->wait.kind == Wait::Kind::EndOfFrame && r->suspendFrame <= f) Resume(*r);
    }
    stepping_ = false;
    Compact();
}

void SequenceScheduler::Compact() {
    std::erase_if(runners_, [](const std::shared_ptr<SequenceRunner>& r) { return !r->root; });
}

std::size_t SequenceScheduler::runningCount() const {
    return std::count_if(runners_.begin(), runners_.end(),
                         [](const auto& r) { return r->root && !r->done && !r->stopped; });
}

void SequenceScheduler::Invoke(Component& owner, std::string name, double delay, double interval,
                               std::function<void()> call) {
    calls_.push_back(DelayedCall{&owner, owner.weak_from_this(), std::move(name), time + std::max(0.0, delay), interval,
                                 std::move(call)});
}

void SequenceScheduler::CancelInvoke(const Component& owner, std::string_view name) {
    for (auto& c : calls_)
        if (c.owner == &owner && (name.empty() || c.name == name)) c.cancelled = true;
}

bool SequenceScheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return !c.cancelled && c.owner == &owner && (name.empty() || c.name == name);
    });
}

void SequenceScheduler::StepInvokes(std::uint64_t f, double t, double ut) {
    // Sequences started from a delayed call must count from this frame.
    frame = f;
    unscaledTime = ut;
    time = t;
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].due > t + kTimeSlack) continue;
        if (!OwnerAlive(calls_[i].ownerLife, calls_[i].owner)) {
            calls_[i].cancelled = true;
            continue;
        }
        // The call may schedule more calls and so move the list: it is taken out of its entry,
        // not copied, and put back, where it lives on as long as before. Entries stay at
        // their indexes until the erase below.
        std::function<void()> call = std::move(calls_[i].call);
        if (calls_[i].interval >= 0)
            calls_[i].due += std::max(calls_[i].interval, 1e-3);
        else
            calls_[i].cancelled = true;
        call();
        calls_[i].call = std::move(call);
    }
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

} // namespace wt
