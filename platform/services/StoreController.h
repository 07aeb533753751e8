#pragma once

#include <string>

#include "StoreProduct.h"

namespace wt {

// The started store: its product collection and the purchase flow.
class StoreController {
public:
    virtual ~StoreController() = default;

    // The registered product the store lists under id, or null.
    virtual const StoreProduct* WithID(const std::string& id) const = 0;
    // Opens the store's purchase dialog; the outcome reaches the store listener later.
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
};

} // namespace wt
