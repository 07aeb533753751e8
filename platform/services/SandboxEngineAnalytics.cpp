/*
 * Turns each custom event into one row of the shared analytics record, its data flattened to a
 * list of key and value pairs.
 */
#include "SandboxEngineAnalytics.h"

#include "AnalyticsRecord.h"
#include "Services.h"

namespace wt {

std::shared_ptr<EngineAnalytics> EngineAnalytics::CreateDefault() {
    return std::make_shared<SandboxEngineAnalytics>(AnalyticsRecord::Shared());
}

void SandboxEngineAnalytics::CustomEvent(std::string_view name, const EventData& data) {
    // Starting from an array makes an event without data record an empty list, not null.
    nlohmann::json pairs = nlohmann::json::array();
    for (const auto& [key, value] : data)
        pairs.push_back({key, std::visit([](const auto& v) { return nlohmann::json(v); }, value)});
    record_->Append(kServiceName, std::string(name), std::move(pairs));
}

} // namespace wt
