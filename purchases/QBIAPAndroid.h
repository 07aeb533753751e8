#pragma once

#include <memory>
#include <string>

#include "services/NativeStoreBridge.h"

namespace wt {

// The thin bridge to the maker's native store plugin; its answers reach the purchase hub.
// Only the store test screen uses it: purchase buttons go through the store purchaser.
class QBIAPAndroid {
public:
    // The single instance, made on first use (it lives in the service table).
    static QBIAPAndroid& Instance();
    // First use: the plugin of the class named by the "nativeStorePluginClass" build
    // setting, handed the app's activity (the live hub) and started.
    static std::shared_ptr<QBIAPAndroid> CreateDefault();

    // Null when the platform has no plugin of the configured class.
    std::shared_ptr<NativeStoreBridge> qbiap;

    void restorePurchases();
    void purchaseThisProduct(const std::string& productId);
    void getProductPrice(const std::string& productId);
};

} // namespace wt
