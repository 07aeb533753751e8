#pragma once

#include "Binding.h"
#include "TypeBuilder.h"

namespace wt {

// One authored moment of a Timeline: the call to make `time` game seconds after the start.
struct TimelineEvent {
    float time = 0;
    Binding call;

    static void Describe(TypeBuilder<TimelineEvent>& t) {
        t.Field("time", &TimelineEvent::time);
        t.Field("call", &TimelineEvent::call);
    }
};

} // namespace wt
