#pragma once

#include <string>

#include "PurchaseEventArgs.h"

namespace wt {

// Where the native store plugin sends its answers (the purchase hub, on the main thread).
class NativeStoreReceiver {
public:
    virtual ~NativeStoreReceiver() = default;

    virtual void purchaseSuccessfull(const PurchaseEventArgs& args) = 0;
    virtual void purchaseFailed(const std::string& error) = 0;
    // The restore result as JSON text: {"status": int, "count": int, "productIds": [...]}.
    virtual void purchaseRestored(const std::string& jsonData) = 0;
    virtual void productPriceSuccessFull(const std::string& productID, const std::string& localizedPrice) = 0;
};

} // namespace wt
