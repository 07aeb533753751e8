/*
 * Stands between the store service and the purchase hub: it registers the two product lists,
 * starts purchases and restores, and turns store callbacks into hub calls. Start leads to
 * Initialize, and OnInitialized then fills the static controller and extension pointers; until
 * both are set, buying, pricing and restoring end early. A bought product arrives in
 * ProcessPurchase, which filters repeated consumable transactions, tells the hub, keeps a
 * consumable no button waited for and saves the preferences before it confirms.
 */
#include "StorePurchaser.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "QBIAPButton.h"
#include "config/AdConstants.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "services/Services.h"
#include "services/StorePurchasingService.h"

namespace wt {

void StorePurchaser::Describe(TypeBuilder<StorePurchaser>& t) {
    t.Field("_qBIAPListener", &StorePurchaser::_qBIAPListener);
    t.Field("IAP_SKUS_Consumables", &StorePurchaser::IAP_SKUS_Consumables);
    t.Field("IAP_SKUS_NonConsumables", &StorePurchaser::IAP_SKUS_NonConsumables);
    t.Field("_currentProductID", &StorePurchaser::_currentProductID);
    t.Method("InitializePurchasing", &StorePurchaser::InitializePurchasing);
    t.Method("BuyProductID", &StorePurchaser::BuyProductID);
    t.Method("getProductPrice", &StorePurchaser::getProductPrice);
    t.Method("RestorePurchases", &StorePurchaser::RestorePurchases);
}

// Empties both pointers, so IsInitialized turns false and InitializePurchasing can run again;
// instance_ is left as it is.
void StorePurchaser::ResetVariables() {
    m_StoreController.reset();
    m_StoreExtensionProvider.reset();
}

StorePurchaser* StorePurchaser::Instance() {
    if (StorePurchaser* live = instance_.get()) return live;
    // The result is stored even when null, and the next call then searches again, so a purchaser
    // loaded later is still found.
    instance_ = FindInScenes();
    return instance_.get();
}

StorePurchaser* StorePurchaser::FindInScenes() {
    SceneManager& scenes = Engine::current().scenes();
    // Start moves the purchaser out of the active scene, so both places are searched; the active
    // scene comes first and wins when each holds one.
    for (Scene* scene : {&scenes.active(), &scenes.dontDestroyOnLoad()})
        for (const auto& root : scene->roots())
            if (StorePurchaser* p = root->destroyed() ? nullptr : root->GetComponentInChildren<StorePurchaser>())
                return p;
    return nullptr;
}

void StorePurchaser::Awake() {
    if (!instance_) instance_ = this;
}

void StorePurchaser::Start() {
    SceneManager::DontDestroyOnLoad(&gameObject());
    if (!m_StoreController) InitializePurchasing();
}

void StorePurchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    ConfigurationBuilder builder;
    for (const std::string& id : IAP_SKUS_Consumables) builder.AddProduct(id, ProductType::Consumable);
    for (const std::string& id : IAP_SKUS_NonConsumables) builder.AddProduct(id, ProductType::NonConsumable);
    // The store holds the listener weakly: a purchaser that is gone hears nothing.
    std::shared_ptr<StoreListener> self(shared_from_this(), static_cast<StoreListener*>(this));
    Services::Get<StorePurchasingService>().Initialize(self, builder);
}

void StorePurchaser::OnInitialized(std::shared_ptr<StoreController> controller,
                                   std::shared_ptr<StoreExtensionProvider> extensions) {
    Debug::Log("OnInitialized: PASS");
    m_StoreController = std::move(controller);
    m_StoreExtensionProvider = std::move(extensions);
}

// A failure is only logged and sets neither pointer, so a store that was not started stays that
// way until an OnInitialized arrives.
void StorePurchaser::OnInitializeFailed(InitializationFailureReason error) {
    Debug::Log("OnInitializeFailed InitializationFailureReason:" + InitializationFailureReasonName(error));
}

void StorePurchaser::OnInitializeFailed(InitializationFailureReason, const std::string&) {
    Debug::Log("On Initialized Failed");
}

void StorePurchaser::BuyProductID(std::string productId) {
    if (!IsInitialized()) {
        Debug::Log("BuyProductID FAIL. Not initialized.");
        return;
    }
    _currentProductID = productId;
    if (CanBuy(productId)) {
        Debug::Log("Purchasing product asychronously: '" + productId + "'");
        // CanBuy has just found this product, so WithID is not null here.
        m_StoreController->InitiatePurchase(*m_StoreController->WithID(productId));
    } else {
        Debug::Log("BuyProductID:" + productId +
                   " FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    // Returning from the store's dialog must not bring an app-open advert.
    AdConstants::IsAdWasShowing = true;
}

bool StorePurchaser::CanBuy(const std::string& productId) const {
    const StoreProduct* product = IsInitialized() ? m_StoreController->WithID(productId) : nullptr;
    return product && product->availableToPurchase;
}

void StorePurchaser::getProductPrice(std::string productId) {
    if (productId.empty()) {
        Debug::Log("getProductPrice: Fail...");
        return;
    }
    const StoreProduct* product = IsInitialized() ? m_StoreController->WithID(productId) : nullptr;
    // An unknown product or a store not yet started gives no answer, so a listener must not count
    // on a price event for each request.
    if (!product) return;
    if (QBIAPListener* hub = _qBIAPListener.get())
        hub->productPriceSuccessFull(productId, product->metadata.localizedPriceString);
}

void StorePurchaser::RestorePurchases() {
    if (!IsInitialized()) {
        Debug::Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const std::string platform = Services::Get<StorePurchasingService>().platform();
    if (platform != "IPhonePlayer" && platform != "OSXPlayer") {
        // Elsewhere the store delivers owned purchases again by itself when it starts.
        Debug::Log("RestorePurchases FAIL. Not supported on this platform. Current = " + platform);
        return;
    }
    Debug::Log("RestorePurchases started ...");
    // The result is only logged; nothing is granted from this callback.
    m_StoreExtensionProvider->RestoreTransactions([](bool result) {
        Debug::Log(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                   ". If no further messages, no purchases available to restore.");
    });
}

bool StorePurchaser::IsConsumable(const std::string& productId) const {
    return std::find(IAP_SKUS_Consumables.begin(), IAP_SKUS_Consumables.end(), productId) != IAP_SKUS_Consumables.end();
}

bool StorePurchaser::FirstDelivery(const std::string& transactionId) {
    // Without an id a repeat cannot be told from a new payment, so it counts as new each time.
    if (transactionId.empty()) return true;
    // One id a line, oldest first.
    std::vector<std::string> delivered;
    std::istringstream lines(PlayerPrefs::GetString(kDeliveredKey, ""));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) delivered.push_back(line);
    // A known id returns before anything is written, so the stored list and its order stay as they
    // were.
    if (std::find(delivered.begin(), delivered.end(), transactionId) != delivered.end()) return false;
    delivered.push_back(transactionId);
    // With 100 ids stored, a new one makes 101, so drop is 1 and the oldest goes; up to 100 in
    // all, drop is 0. A dropped id would count as new if it came again.
    const std::size_t drop = delivered.size() > kDeliveredKept ? delivered.size() - kDeliveredKept : 0;
    std::string text;
    for (std::size_t i = drop; i < delivered.size(); ++i) text += delivered[i] + "\n";
    // Only set here; the Save in ProcessPurchase commits the list together with the grant.
    PlayerPrefs::SetString(kDeliveredKey, text);
    return true;
}

PurchaseProcessingResult StorePurchaser::ProcessPurchase(const PurchaseEventArgs& args) {
    const StoreProduct& product = args.purchasedProduct;
    Debug::Log("ProcessPurchase: PASS. Product: '" + product.id + "'");
    // A store may deliver one payment twice (when it missed the confirmation);
    // a consumable is granted once per transaction, an owned product may come any number of times.
    if (IsConsumable(product.id) && !FirstDelivery(product.transactionID)) {
        // Answering Complete again settles a confirmation the store missed. Nothing was changed on
        // this path, so there is nothing to save.
        Debug::Log("ProcessPurchase: '" + product.id + "' was delivered before; confirmed, not granted again");
        return PurchaseProcessingResult::Complete;
    }
    // A payment with no button waiting for it (pending or unconfirmed when an earlier run
    // ended, or its button gave up on another purchase's failure) would grant nothing: its
    // button delivers it when it next shows.
    const bool waited = QBIAPButton::AnyWaiting(product.id);
    if (!product.id.empty())
        if (QBIAPListener* hub = _qBIAPListener.get()) hub->purchaseSuccessfull(args);
    // waited was read before the hub call, because listeners run inside that call and could end
    // the wait. Only consumables are kept, since an owned product may be delivered again.
    if (!waited && IsConsumable(product.id)) QBIAPButton::KeepUndelivered(args);
    // Complete lets the store forget the payment: what it granted must be on disk first, or a
    // crash before the frame's commit would lose what the player paid for.
    PlayerPrefs::Save();
    return PurchaseProcessingResult::Complete;
}

void StorePurchaser::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason failureReason) {
    const std::string reason = PurchaseFailureReasonName(failureReason);
    Debug::Log("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId + "', PurchaseFailureReason: " + reason);
    // The hub gets the reason but not the product, so its listeners cannot tell whose purchase
    // failed.
    if (QBIAPListener* hub = _qBIAPListener.get()) hub->purchaseFailed(reason);
}

} // namespace wt
