#pragma once

#include <memory>

#include "EngineAnalytics.h"

namespace wt {

class AnalyticsRecord;

// The engine's analytics service in its test mode: every custom event goes to the shared
// analytics record as service "engine_analytics", its values in key order.
class SandboxEngineAnalytics : public EngineAnalytics {
public:
    static constexpr const char* kServiceName = "engine_analytics";

    explicit SandboxEngineAnalytics(std::shared_ptr<AnalyticsRecord> record) : record_(std::move(record)) {}

    void CustomEvent(std::string_view name, const EventData& data) override;

private:
    std::shared_ptr<AnalyticsRecord> record_;
};

} // namespace wt
