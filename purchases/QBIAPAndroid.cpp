/*
 * Forwards restore, buy and price requests to a native store plugin, and does nothing while qbiap
 * is null. CreateDefault sets qbiap last, after the plugin has accepted its activity and been
 * started.
 */
#include "QBIAPAndroid.h"

#include "QBIAPListener.h"
#include "services/BuildSettings.h"
#include "services/Services.h"
#include "services/StorePurchasingService.h"

namespace wt {

QBIAPAndroid& QBIAPAndroid::Instance() { return Services::Get<QBIAPAndroid>(); }

std::shared_ptr<QBIAPAndroid> QBIAPAndroid::CreateDefault() {
    auto out = std::make_shared<QBIAPAndroid>();
    std::shared_ptr<NativeStoreBridge> plugin = Services::Find<NativeStoreBridge>();
    if (!plugin) plugin = NativeStoreBridge::CreateDefault();
    // Stays empty without a live hub. Otherwise it shares the hub's ownership count but points at
    // its receiver base, and being weak it does not keep the hub alive.
    std::weak_ptr<NativeStoreReceiver> activity;
    if (QBIAPListener* hub = QBIAPListener::Instance())
        activity =
            std::shared_ptr<NativeStoreReceiver>(hub->shared_from_this(), static_cast<NativeStoreReceiver*>(hub));
    if (!plugin->setContextAndActivity(Services::Get<BuildSettings>().GetString("nativeStorePluginClass"), activity))
        return out;
    plugin->initializeIAPSdk();
    out->qbiap = std::move(plugin);
    return out;
}

void QBIAPAndroid::restorePurchases() {
    if (qbiap && Services::Get<StorePurchasingService>().platform() == "Android") qbiap->restorePurchase();
}

void QBIAPAndroid::purchaseThisProduct(const std::string& productId) {
    if (qbiap) qbiap->purchaseProduct(productId);
}

void QBIAPAndroid::getProductPrice(const std::string& productId) {
    if (qbiap) qbiap->getProductPrice(productId);
}

} // namespace wt
