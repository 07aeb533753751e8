/*
 * Connects the install-attribution client with a key from the build settings and passes Google
 * Play purchases to it. Awake reads the key, Start connects with it, and OnProcessPurchase reports
 * nothing until the connecting step has obtained a client.
 */
#include "AttributionSdkInitializer.h"

#include <exception>

#include "GooglePlayReceipt.h"
#include "engine/Debug.h"
#include "services/AttributionService.h"
#include "services/BuildSettings.h"
#include "services/PurchaseEventArgs.h"
#include "services/Services.h"

namespace wt {

void AttributionSdkInitializer::Awake() {
    initializer_ = this;
    attributionKey = Services::Get<BuildSettings>().GetString("attributionKey");
    // Done in Awake, before Start hands the key to the SDK, so the log knows the secret before any
    // error text from connecting is written.
    Debug::AddSecret(attributionKey);
}

void AttributionSdkInitializer::AttributionConnect() {
    if (attributionKey.empty()) {
        Debug::LogError("AttributionSdkInitializer: the \"attributionKey\" build setting is empty; install "
                        "attribution stays off");
        return;
    }
    // An SDK exception ends here as an error log, so a failed connection does not stop the
    // component's start.
    try {
        instance = Services::Get<AttributionService>().GetInstance(attributionKey);
        instance->SetAppStoreType(AppStoreType::GooglePlay);
        instance->Connect();
        instance->SubscribeMediationImpressions();
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

void AttributionSdkInitializer::OnProcessPurchase(const PurchaseEventArgs& purchaseEventArgs) {
    // Without a connected client there is nobody to report to.
    if (!instance) return;
    const StoreProduct& product = purchaseEventArgs.purchasedProduct;
    std::optional<GooglePlayReceipt> receipt = GooglePlayReceipt::Parse(product.receipt);
    // Other stores and receipts that are not Google Play's are not reported; their
    // content is a secret, so nothing is logged either.
    if (!receipt) return;
    // Both texts are registered before they are moved into the transaction below; after the move
    // the receipt no longer holds them.
    Debug::AddSecret(receipt->purchaseData);
    Debug::AddSecret(receipt->signature);
    AttributionTransaction transaction{product.id,
                                       product.metadata.isoCurrencyCode,
                                       1,
                                       product.metadata.localizedPrice,
                                       std::nullopt,
                                       std::move(receipt->purchaseData),
                                       std::move(receipt->signature)};
    instance->Transaction(transaction);
}

} // namespace wt
