#pragma once

#include <string>

#include "ProductMetadata.h"

namespace wt {

// A product of the store's catalogue; after a purchase it carries the store's receipt
// (JSON text: {"Store": ..., "TransactionID": ..., "Payload": ...}), which is a secret.
struct StoreProduct {
    std::string id;
    ProductMetadata metadata;
    std::string receipt;
    std::string transactionID = {};
    std::string storeSpecificId = {};
    bool availableToPurchase = true;
};

} // namespace wt
