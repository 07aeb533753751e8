#pragma once

#include <functional>

namespace wt {

// The platform store's own operations beyond the common ones.
class StoreExtensionProvider {
public:
    virtual ~StoreExtensionProvider() = default;

    // Apple platforms: the earlier transactions come again through ProcessPurchase, then
    // done reports whether the restore ran.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

} // namespace wt
