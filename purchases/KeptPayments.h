#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/PurchaseEventArgs.h"

namespace wt {

// Payments of a consumable that came with no purchase waiting, until a button of the product
// delivers them. Their number and each one's price and currency are kept across runs in the
// preferences; the store's record with its receipt (a secret: never written anywhere) only for
// the run, so a payment delivered in the run it came in reaches the attribution SDK too.
class KeptPayments {
public:
    struct Payment {
        std::string price;    // the store's price text; empty when an older run kept only the number
        std::string currency; // ISO code; empty likewise
        std::optional<PurchaseEventArgs> record;
    };

    KeptPayments() = delete;

    static void Keep(const PurchaseEventArgs& args);
    // The product's kept payments, oldest first; they are no longer kept.
    static std::vector<Payment> Take(const std::string& productId);
    static int Count(const std::string& productId);

private:
    static std::string CountKey(const std::string& productId) { return "IAP_Undelivered_" + productId; }
    static std::string PricesKey(const std::string& productId) { return "IAP_UndeliveredPrices_" + productId; }

    // The newest payments of each product; more than are counted (a count a test or a crash
    // dropped) only ever leaves the oldest unused.
    static inline std::map<std::string, std::vector<PurchaseEventArgs>> records_;
};

} // namespace wt
