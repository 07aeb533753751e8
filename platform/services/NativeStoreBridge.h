#pragma once

#include <memory>
#include <string>

#include "NativeStoreReceiver.h"

namespace wt {

// The maker's native store plugin, an object of a platform class reached by its name.
// None of the calls returns anything; answers come later through the receiver.
class NativeStoreBridge {
public:
    virtual ~NativeStoreBridge() = default;

    static std::shared_ptr<NativeStoreBridge> CreateDefault();

    // Creates the plugin object and hands it the app's context and activity, through
    // which it answers; false when the platform has no class of that name.
    virtual bool setContextAndActivity(const std::string& className, std::weak_ptr<NativeStoreReceiver> activity) = 0;
    virtual void initializeIAPSdk() = 0;
    virtual void restorePurchase() = 0;
    virtual void purchaseProduct(const std::string& productId) = 0;
    virtual void getProductPrice(const std::string& productId) = 0;
};

} // namespace wt
