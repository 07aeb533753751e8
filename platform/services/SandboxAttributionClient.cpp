#include "SandboxAttributionClient.h"

#include "AnalyticsRecord.h"

namespace wt {
namespace {

nlohmann::json Withheld(const std::string& secret) { return {{"withheld", true}, {"length", secret.size()}}; }

} // namespace

void SandboxAttributionClient::Transaction(const AttributionTransaction& t) {
    transactions_.push_back(t);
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
