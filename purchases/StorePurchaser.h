#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "QBIAPListener.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "services/StoreController.h"
#include "services/StoreExtensionProvider.h"
#include "services/StoreListener.h"

namespace wt {

// The game's one client of the store: registers the catalogue at start, buys and prices
// products for the purchase buttons, restores where the platform needs it, and passes
// every store answer on to the purchase hub. Delivered purchases are confirmed at once;
// what they grant is up to the hub's listeners.
class StorePurchaser : public Component, public StoreListener {
public:
    // The registered purchaser, else the first one in the loaded scenes, else null.
    static StorePurchaser* Instance();

    // Process-wide: a second purchaser finds the store started already.
    static inline std::shared_ptr<StoreController> m_StoreController;
    static inline std::shared_ptr<StoreExtensionProvider> m_StoreExtensionProvider;

    Ref<QBIAPListener> _qBIAPListener;
    std::vector<std::string> IAP_SKUS_Consumables;
    std::vector<std::string> IAP_SKUS_NonConsumables;
    std::string _currentProductID;

    // The store forgotten, as at app start (a restart inside one process).
    static void ResetVariables();

    void Awake() override;
    void Start() override;

    void InitializePurchasing();
    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
    // The store is started and sells the product now.
    bool CanBuy(const std::string& productId) const;
    void BuyProductID(std::string productId);
    void getProductPrice(std::string productId);
    void RestorePurchases();

    void OnInitialized(std::shared_ptr<StoreController> controller,
                       std::shared_ptr<StoreExtensionProvider> extensions) override;
    void OnInitializeFailed(InitializationFailureReason error) override;
    void OnInitializeFailed(InitializationFailureReason error, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason failureReason) override;

    static void Describe(TypeBuilder<StorePurchaser>& t);

private:
    static StorePurchaser* FindInScenes();
    bool IsConsumable(const std::string& productId) const;
    // True the first time a consumable's transaction is seen. The delivered ones are kept in
    // the preferences, committed with their grant, so a payment the store delivers again after
    // a crash (granted, not yet confirmed) is not granted twice.
    static bool FirstDelivery(const std::string& transactionId);
    static constexpr const char* kDeliveredKey = "IAP_DeliveredTransactions";
    static constexpr std::size_t kDeliveredKept = 100; // the store confirms within a run or two

    static inline Ref<StorePurchaser> instance_;
};

} // namespace wt
