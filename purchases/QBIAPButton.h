#pragma once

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

    void Start() override;
    void OnDestroy() override;

    void purchaseProduct();
    void StopAppOpen();
    // Between purchaseProduct and this product's success or any failure.
    bool buying() const { return buying_; }

    static void Describe(TypeBuilder<QBIAPButton>& t);

private:
    Sequence LoadItemPriceCR();
    void OnPriceSuccess(const std::string& id, const std::string& price);
    void OnPurchaseSuccess(const PurchaseEventArgs& args);
    void OnPurchaseFail(const std::string& error);
    void RemovePurchaseHandlers();
    void ReportPurchase(const PurchaseEventArgs& args) const;

    bool buying_ = false;
};

} // namespace wt
