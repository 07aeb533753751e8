#include "Timeline.h"

#include <algorithm>

#include "Debug.h"
#include "GameObject.h"
#include "Time.h"

namespace wt {
namespace {
// The scheduler's allowance for summed frame times: an event at 1 s at 60 Hz runs on frame 60.
constexpr double kTimeSlack = 1e-7;
} // namespace

void Timeline::Describe(TypeBuilder<Timeline>& t) {
    t.Field("events", &Timeline::events);
    t.Field("duration", &Timeline::duration);
    t.Field("playOnEnable", &Timeline::playOnEnable);
    t.Method("Play", &Timeline::Play);
    t.Method("Stop", &Timeline::Stop);
}

void Timeline::OnEnable() {
    if (playOnEnable) Play();
}

void Timeline::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Timeline on '" + gameObject().name() +
                          "' can't play while it is inactive; activate its object first, or set playOnEnable");
        return;
    }
    Stop();
    schedule_ = events;
    std::stable_sort(schedule_.begin(), schedule_.end(),
                     [](const TimelineEvent& a, const TimelineEvent& b) { return a.time < b.time; });
    next_ = 0;
    startTime_ = Time::time();
    playing_ = true;
    sequence_ = StartCoroutine(Run(run_));
}

void Timeline::Stop() {
    ++run_;
    if (playing_) heldTime_ = Elapsed();
    playing_ = false;
    if (sequence_) StopCoroutine(sequence_);
    sequence_ = {};
}

double Timeline::Elapsed() const { return Time::time() - startTime_; }

double Timeline::time() const { return playing_ ? Elapsed() : heldTime_; }

Sequence Timeline::Run(int run) {
    // Counted in frames, not by a frame wait: a start from a delayed call happens
    // before the scheduler has moved on to this frame.
    const auto startFrame = Time::frameCount();
    co_await WaitUntil([startFrame] { return Time::frameCount() > startFrame; });
    while (RunDueEvents(run)) co_await NextFrame();
}

bool Timeline::RunDueEvents(int run) {
    const double now = Elapsed();
    while (next_ < schedule_.size() && schedule_[next_].time <= now + kTimeSlack) {
        const Binding call = schedule_[next_++].call; // the call may restart us and replace the schedule
        call.Invoke();
        if (run != run_) return false; // the call stopped or restarted this timeline
    }
    if (next_ < schedule_.size() || now + kTimeSlack < duration) return true;
    heldTime_ = now;
    playing_ = false;
    ++run_;
    return false;
}

} // namespace wt
