#pragma once

#include <vector>

#include "Component.h"
#include "TimelineEvent.h"
#include "TypeBuilder.h"

namespace wt {

// Runs authored calls at their times after it starts: a camera shot calling its end
// operation after the shot's length, a fade overlay calling its darkest-point and end
// operations. It (re)starts from 0 each time it is enabled (with playOnEnable) and
// stops when disabled or deactivated. Times are game time, so a time scale of 0 holds it.
//
// Events run from the first frame after the start, never inside Play or OnEnable:
// an event at 0 runs on that first frame. Enabling happens while a tree is still
// waking, and a call made there could reach objects that have not woken yet.
// Each frame runs every event that has come due, in time order (ties in authored order).
class Timeline : public Component {
public:
    std::vector<TimelineEvent> events;
    float duration = 0; // it plays on to here even after its last event
    bool playOnEnable = true;

    static void Describe(TypeBuilder<Timeline>& t);

    // Restarts from 0; refused, with a warning, while the timeline is not enabled and active.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_ && sequence_.running(); }
    // Game seconds since the start; held where it stopped.
    double time() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    Sequence Run(int run);
    bool RunDueEvents(int run); // false once the run is over
    double Elapsed() const;

    std::vector<TimelineEvent> schedule_; // this run's events, sorted
    std::size_t next_ = 0;
    bool playing_ = false;
    int run_ = 0; // a new number for every start and stop, so an old run sees it is over
    double startTime_ = 0;
    double heldTime_ = 0;
    SequenceHandle sequence_;
};

} // namespace wt
