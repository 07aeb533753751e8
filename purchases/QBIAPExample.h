#pragma once

#include <string>
#include <vector>

#include "IAPRestoreIDs.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "services/PurchaseEventArgs.h"

namespace wt {

// The store test screen: prices, purchases and restores through the native store bridge,
// with a pretend balance ("dummycoins") that the sample items fill.
class QBIAPExample : public Component {
public:
    Ref<Text> coinsText;
    Ref<Text> messageText;
    // The sample items in order: item 0 is the remove-ads product, 1 to 3 the coin packs.
    std::vector<std::string> productIds;

    void Start() override;
    void OnDestroy() override;

    void itemPurchaseSuccess(int id);
    void itemPurchaseFail();
    void getItemPrice(std::string productID);
    void purchaseItem(std::string productID);
    void restoreItems();
    void callThisEventResponse(const IAPRestoreIDs& restoreIds);

    static void Describe(TypeBuilder<QBIAPExample>& t);

private:
    void OnPrice(const std::string& id, const std::string& price);
    void OnPurchased(const PurchaseEventArgs& args);
    void OnFailed(const std::string& error);
    void Show(const std::string& message);
    void ShowCoins();
};

} // namespace wt
