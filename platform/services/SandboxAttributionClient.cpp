/*
 * Turns the calls of an attribution client into rows of the shared analytics record. Ad
 * impressions arrive through the mediation events and transactions through direct calls; both
 * become ordered lists of key and value pairs passed to the record's Append.
 */
#include "SandboxAttributionClient.h"

#include "AdMediationService.h"
#include "AnalyticsRecord.h"
#include "Services.h"

namespace wt {
namespace {

// Stands in for a secret in the record: a five-character receipt becomes withheld true with length
// 5.
nlohmann::json Withheld(const std::string& secret) { return {{"withheld", true}, {"length", secret.size()}}; }

} // namespace

void SandboxAttributionClient::SubscribeMediationImpressions() {
    if (subscribed_) return; // the SDK takes each impression once
    subscribed_ = true;
    // Held weakly so that the subscription does not keep the client alive; once the client is
    // gone, an impression is dropped.
    std::weak_ptr<SandboxAttributionClient> self = weak_from_this();
    std::function<void(const std::string&, const AdInfo&)> forward = [self](const std::string&, const AdInfo& info) {
        if (auto client = self.lock()) client->RecordImpression(info);
    };
    AdMediationService& ads = Services::Get<AdMediationService>();
    for (AdFormat format : kAllAdFormats) ads.Events(format).OnAdRevenuePaidEvent.Add(this, forward);
}

void SandboxAttributionClient::RecordImpression(const AdInfo& impression) {
    // An explicit array keeps the pairs in this order; a plain braced list would become an object
    // with its keys sorted.
    nlohmann::json pairs = nlohmann::json::array({
        {"ad_network", impression.NetworkName},
        {"ad_unit", impression.AdUnitIdentifier},
        {"ad_format", impression.AdFormat},
        {"revenue", impression.Revenue},
        {"currency", "USD"},
    });
    record_->Append(kServiceName, "impression", std::move(pairs));
}

void SandboxAttributionClient::Transaction(const AttributionTransaction& t) {
    transactions_.push_back(t);
    // A missing transaction id is written as null, so the row has the same keys either way.
    nlohmann::json transactionId = t.transactionId ? nlohmann::json(*t.transactionId) : nlohmann::json(nullptr);
    nlohmann::json pairs = nlohmann::json::array({
        {"productId", t.productId},
        {"currencyCode", t.currencyCode},
        {"quantity", t.quantity},
        {"unitPrice", t.unitPrice},
        {"transactionId", transactionId},
        {"receipt", Withheld(t.receipt)},
        {"signature", Withheld(t.signature)},
    });
    record_->Append(kServiceName, "transaction", std::move(pairs));
}

} // namespace wt
