#pragma once

#include "StoreProduct.h"

namespace wt {

// The store's record of one completed purchase.
struct PurchaseEventArgs {
    StoreProduct purchasedProduct;
};

} // namespace wt
