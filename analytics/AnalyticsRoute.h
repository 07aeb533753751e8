#pragma once

#include <string>
#include <vector>

#include "services/AnalyticsParameter.h"

namespace wt {

// The one road of named events to the analytics backend. Each event says whether it waits
// for the analytics manager's start-up: a gated event is dropped silently until the manager
// has found the backend usable (sendAnalytics), and when there is no manager at all; an open
// event always goes.
class AnalyticsRoute {
public:
    enum class Gate { Open, BackendReady };

    AnalyticsRoute() = delete;

    // Whether an event behind the gate may go now.
    static bool Passes(Gate gate);

    // Sends the event when the gate lets it through, first logging logLine (when given).
    // A backend failure is logged, never thrown. Returns whether the backend took it.
    static bool Send(Gate gate, const std::string& name, const std::vector<AnalyticsParameter>& parameters = {},
                     const std::string& logLine = {});
};

} // namespace wt
