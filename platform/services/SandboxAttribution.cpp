/*
 * Creates the attribution service on the shared analytics record and looks up clients by key,
 * adding a new one to the list only when the key is new.
 */
#include "SandboxAttribution.h"

#include "AnalyticsRecord.h"
#include "Services.h"

namespace wt {

std::shared_ptr<AttributionService> AttributionService::CreateDefault() {
    return std::make_shared<SandboxAttribution>(AnalyticsRecord::Shared());
}

std::shared_ptr<AttributionClient> SandboxAttribution::GetInstance(std::string_view key) {
    // The SDK keeps one client per key.
    for (const auto& c : clients_)
        if (c->key() == key) return c;
    clients_.push_back(std::make_shared<SandboxAttributionClient>(std::string(key), record_));
    return clients_.back();
}

} // namespace wt
