#pragma once

#include <memory>
#include <vector>

#include "AttributionService.h"
#include "SandboxAttributionClient.h"

namespace wt {

class AnalyticsRecord;

// The install-attribution SDK in its test mode: one client per key, kept for inspection.
class SandboxAttribution : public AttributionService {
public:
    explicit SandboxAttribution(std::shared_ptr<AnalyticsRecord> record) : record_(std::move(record)) {}

    std::shared_ptr<AttributionClient> GetInstance(std::string_view key) override;

    // The clients handed out, in order.
    const std::vector<std::shared_ptr<SandboxAttributionClient>>& clients() const { return clients_; }

private:
    std::shared_ptr<AnalyticsRecord> record_;
    std::vector<std::shared_ptr<SandboxAttributionClient>> clients_;
};

} // namespace wt
