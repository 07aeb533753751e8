#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AdInfo.h"
#include "AttributionClient.h"

namespace wt {

class AnalyticsRecord;

// One client of the install-attribution SDK in its test mode: its calls are kept, and
// every transaction goes to the shared analytics record as service "attribution" with
// the receipt and the signature left out (only their lengths), so no secret reaches a file.
// Once subscribed, every paid impression of the ad-mediation SDK goes there as "impression".
// Owned by a shared_ptr (the subscription holds it weakly).
class SandboxAttributionClient : public AttributionClient,
                                 public std::enable_shared_from_this<SandboxAttributionClient> {
public:
    static constexpr const char* kServiceName = "attribution";

    SandboxAttributionClient(std::string key, std::shared_ptr<AnalyticsRecord> record)
        : key_(std::move(key)), record_(std::move(record)) {}

    // The key this client was obtained with; kept in memory only.
    const std::string& key() const { return key_; }
    AppStoreType storeType() const { return storeType_; }
    int connects() const { return connects_; }
    bool subscribedToImpressions() const { return subscribed_; }
    const std::vector<AttributionTransaction>& transactions() const { return transactions_; }

    void SetAppStoreType(AppStoreType store) override { storeType_ = store; }
    void Connect() override { ++connects_; }
    void SubscribeMediationImpressions() override;
    void Transaction(const AttributionTransaction& transaction) override;

private:
    void RecordImpression(const AdInfo& impression);

    std::string key_;
    std::shared_ptr<AnalyticsRecord> record_;
    AppStoreType storeType_ = AppStoreType::Unspecified;
    int connects_ = 0;
    bool subscribed_ = false;
    std::vector<AttributionTransaction> transactions_;
};

} // namespace wt
