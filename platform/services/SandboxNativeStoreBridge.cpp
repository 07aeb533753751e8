/*
 * Plays the native store plugin against the sandbox catalogue and a test account. The caller must
 * register a receiver with setContextAndActivity and then call initializeIAPSdk before purchases,
 * prices or restores can succeed. Results go back to that receiver through Answer, which posts
 * them to the main thread queue.
 */
#include "SandboxNativeStoreBridge.h"

#include "MainThreadQueue.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace wt {

std::shared_ptr<NativeStoreBridge> NativeStoreBridge::CreateDefault() {
    return std::make_shared<SandboxNativeStoreBridge>(std::make_shared<SandboxStore>(SandboxStore::Options{}));
}

// Created on first use because the path depends on the application's data directory. StateJson
// also comes through here, so merely showing the state can create the account.
StoreAccount& SandboxNativeStoreBridge::testAccount() const {
    if (!account_) account_ = std::make_unique<StoreAccount>(Application::persistentDataPath() / "store-test.json");
    return *account_;
}

// The receiver is captured when the call is made, so registering another one later does not
// redirect an answer on its way. If the receiver is gone by then, the answer is dropped.
template <class F>
void SandboxNativeStoreBridge::Answer(F answer) {
    std::weak_ptr<NativeStoreReceiver> receiver = receiver_;
    MainThreadQueue::Current().Post(0, [receiver, answer] {
        if (auto r = receiver.lock()) answer(*r);
    });
}

bool SandboxNativeStoreBridge::setContextAndActivity(const std::string& className,
                                                     std::weak_ptr<NativeStoreReceiver> activity) {
    calls_.push_back("setContextAndActivity");
    // An unknown class changes nothing: an earlier receiver and created_ stay in place.
    if (className != kClassName) {
        Debug::LogError("Native store plugin: no class \"" + className + "\" on this platform");
        return false;
    }
    created_ = true;
    receiver_ = std::move(activity);
    return true;
}

void SandboxNativeStoreBridge::initializeIAPSdk() {
    calls_.push_back("initializeIAPSdk");
    // Ready only if the context was set first. Called too early, this leaves the flag false and
    // has to be called again after setContextAndActivity.
    sdkReady_ = created_;
}

void SandboxNativeStoreBridge::restorePurchase() {
    calls_.push_back("restorePurchase");
    if (!sdkReady_) return;
    nlohmann::json ids = nlohmann::json::array();
    for (const StoreAccount::Entry& e : testAccount().entries(StoreAccount::List::Owned)) ids.push_back(e.productId);
    // Status is 1 even when nothing is owned. Two owned products give a count of 2 and both ids in
    // productIds.
    std::string result = nlohmann::json{{"status", 1}, {"count", ids.size()}, {"productIds", ids}}.dump();
    Answer([result](NativeStoreReceiver& r) { r.purchaseRestored(result); });
}

void SandboxNativeStoreBridge::purchaseProduct(const std::string& productId) {
    calls_.push_back("purchaseProduct " + productId);
    // Unlike a restore or a price query, a purchase is answered with a failure when the SDK is not
    // ready.
    if (!sdkReady_) return Answer([](NativeStoreReceiver& r) { r.purchaseFailed("PurchasingUnavailable"); });
    const SandboxStore::CatalogueProduct* listed = store_->Listed(productId);
    if (!listed) return Answer([](NativeStoreReceiver& r) { r.purchaseFailed("ProductUnavailable"); });
    StoreAccount::Entry entry{productId, testAccount().NewTransactionId()};
    // Only a non-consumable is stored, as that is what a restore lists. Other types get a
    // transaction id and a receipt but leave no entry.
    if (listed->type == ProductType::NonConsumable) testAccount().Add(StoreAccount::List::Owned, entry);
    PurchaseEventArgs args = store_->Receipted(*listed, entry.transactionId);
    Answer([args](NativeStoreReceiver& r) { r.purchaseSuccessfull(args); });
}

void SandboxNativeStoreBridge::getProductPrice(const std::string& productId) {
    calls_.push_back("getProductPrice " + productId);
    const SandboxStore::CatalogueProduct* listed = sdkReady_ ? store_->Listed(productId) : nullptr;
    // No answer is sent for an unlisted product or before the SDK is ready.
    if (!listed) return;
    std::string price = listed->priceText;
    Answer([productId, price](NativeStoreReceiver& r) { r.productPriceSuccessFull(productId, price); });
}

nlohmann::json SandboxNativeStoreBridge::StateJson() const {
    return {{"created", created_}, {"sdkReady", sdkReady_}, {"calls", calls_}, {"account", testAccount().ToJson()}};
}

} // namespace wt
