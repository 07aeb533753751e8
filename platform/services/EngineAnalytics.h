#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "AnalyticsParameter.h"

namespace wt {

// The engine's own analytics service: named events with a map of values.
class EngineAnalytics {
public:
    using EventData = std::map<std::string, AnalyticsParameter::Value>;

    virtual ~EngineAnalytics() = default;

    static std::shared_ptr<EngineAnalytics> CreateDefault();

    virtual void CustomEvent(std::string_view name, const EventData& data) = 0;
};

} // namespace wt
