#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Binding.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "services/PurchaseEventArgs.h"

namespace wt {

// A purchase button: shows its product's store price and buys it. What a purchase
// grants is bound in the scene to onPurchaseSuccess.
class QBIAPButton : public Component {
public:
    std::string productId = "Product ID";
    std::string _productPrice = "Loading...";
    bool isPriceLoaded = false;
    Ref<Text> _priceTxt;
    std::vector<Binding> onPurchaseSuccess;
    std::vector<Binding> onPurchaseFail;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void purchaseProduct();
    void StopAppOpen();
    // Between purchaseProduct and this product's success or any failure.
    bool buying() const { return std::find(waiting_.begin(), waiting_.end(), this) != waiting_.end(); }

    // A consumable paid for while no button waited for it: delivered by a shown button of the
    // product, or kept (across runs) until one shows.
    static void KeepUndelivered(const PurchaseEventArgs& args);
    // Some button of the product is waiting for its purchase's result.
    static bool AnyWaiting(const std::string& productId);

    static void Describe(TypeBuilder<QBIAPButton>& t);

private:
    Sequence LoadItemPriceCR();
    void OnPriceSuccess(const std::string& id, const std::string& price);
    void OnPurchaseSuccess(const PurchaseEventArgs& args);
    void OnPurchaseFail(const std::string& error);
    void RemovePurchaseHandlers();
    void ReportPurchase(const PurchaseEventArgs& args) const;
    static void ReportToAttribution(const PurchaseEventArgs& args);
    void ReportToAnalytics(const std::string& price, const std::string& currency) const;
    void DeliverKept();

    static constexpr const char* kUsd = "USD"; // the currency of the purchase event

    static inline std::vector<const QBIAPButton*> waiting_;
    static inline std::vector<QBIAPButton*> shown_; // enabled and active
};

} // namespace wt
