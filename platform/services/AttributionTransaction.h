#pragma once

#include <optional>
#include <string>

namespace wt {

// One store purchase as the install-attribution SDK records it. The receipt and the
// signature are secrets: they go to the SDK and nowhere else.
struct AttributionTransaction {
    std::string productId;
    std::string currencyCode;
    int quantity = 1;
    double unitPrice = 0;
    std::optional<std::string> transactionId;
    std::string receipt;
    std::string signature;
};

} // namespace wt
