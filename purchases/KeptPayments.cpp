/*
 * Stores undelivered payments per product in two preference entries, a count and a JSON list of
 * prices, and the full purchase records in memory. Keep adds to all three; Take empties all three
 * and returns one payment for each one counted.
 */
#include "KeptPayments.h"

#include <nlohmann/json.hpp>

#include "engine/PlayerPrefs.h"

namespace wt {
namespace {

using nlohmann::json;

// The kept prices: a list of {"price", "currency"}; anything else reads as none.
json Prices(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so ends up as the empty list.
    json prices = json::parse(text, nullptr, false);
    return prices.is_array() ? prices : json::array();
}

std::string Field(const json& entry, const char* key) {
    return entry.is_object() && entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : "";
}

} // namespace

void KeptPayments::Keep(const PurchaseEventArgs& args) {
    const std::string& id = args.purchasedProduct.id;
    PlayerPrefs::SetInt(CountKey(id), Count(id) + 1);
    json prices = Prices(PlayerPrefs::GetString(PricesKey(id), "[]"));
    prices.push_back({{"price", args.purchasedProduct.metadata.localizedPriceString},
                      {"currency", args.purchasedProduct.metadata.isoCurrencyCode}});
    PlayerPrefs::SetString(PricesKey(id), prices.dump());
    records_[id].push_back(args);
}

int KeptPayments::Count(const std::string& productId) { return PlayerPrefs::GetInt(CountKey(productId), 0); }

std::vector<KeptPayments::Payment> KeptPayments::Take(const std::string& productId) {
    const int count = Count(productId);
    const json prices = Prices(PlayerPrefs::GetString(PricesKey(productId), "[]"));
    // Both entries go before the caller sees a payment, so a second Take finds a count of 0.
    PlayerPrefs::DeleteKey(CountKey(productId));
    PlayerPrefs::DeleteKey(PricesKey(productId));
    std::vector<PurchaseEventArgs> records;
    records.swap(records_[productId]);
    std::vector<Payment> out;
    for (int i = 0; i < count; ++i) {
        Payment p;
        if (i < static_cast<int>(prices.size())) {
            p.price = Field(prices[i], "price");
            p.currency = Field(prices[i], "currency");
        }
        // The run's records are the newest payments, after any kept by an earlier run.
        const int fromRecords = i - (count - static_cast<int>(records.size()));
        // With a count of 3 and 1 record, i - 2 runs -2, -1, 0: only the third payment gets the
        // record.
        if (fromRecords >= 0) p.record = records[fromRecords];
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace wt
