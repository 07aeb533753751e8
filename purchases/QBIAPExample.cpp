/*
 * Drives the test screen from four static events of the purchase hub, which Start joins and
 * OnDestroy leaves. Requests go out through QBIAPAndroid and return nothing here; what the message
 * label shows comes from the hub's events. A purchase is matched to its place in productIds, and a
 * coin item adds to the balance in PlayerPrefs before the coin label is refreshed.
 */
#include "QBIAPExample.h"

#include <algorithm>

#include "QBIAPAndroid.h"
#include "QBIAPListener.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

namespace wt {

void QBIAPExample::Describe(TypeBuilder<QBIAPExample>& t) {
    t.Field("coinsText", &QBIAPExample::coinsText);
    t.Field("messageText", &QBIAPExample::messageText);
    t.Field("productIds", &QBIAPExample::productIds);
    t.Method("itemPurchaseSuccess", &QBIAPExample::itemPurchaseSuccess);
    t.Method("itemPurchaseFail", &QBIAPExample::itemPurchaseFail);
    t.Method("getItemPrice", &QBIAPExample::getItemPrice);
    t.Method("purchaseItem", &QBIAPExample::purchaseItem);
    t.Method("restoreItems", &QBIAPExample::restoreItems);
}

void QBIAPExample::Start() {
    QBIAPListener::OnProductPriceSuccess.Add(this, &QBIAPExample::OnPrice);
    QBIAPListener::purchaseSuccess.Add(this, &QBIAPExample::OnPurchased);
    QBIAPListener::purchaseFail.Add(this, &QBIAPExample::OnFailed);
    QBIAPListener::purchaseRestore.Add(this, &QBIAPExample::callThisEventResponse);
    ShowCoins();
}

// The events are static and outlive this component, so each Add in Start needs its RemoveAll here.
void QBIAPExample::OnDestroy() {
    QBIAPListener::OnProductPriceSuccess.RemoveAll(this);
    QBIAPListener::purchaseSuccess.RemoveAll(this);
    QBIAPListener::purchaseFail.RemoveAll(this);
    QBIAPListener::purchaseRestore.RemoveAll(this);
}

void QBIAPExample::OnPrice(const std::string& id, const std::string& price) {
    Debug::Log("QBIAPExample: QBIAPListener_OnProductPriceSuccess: " + id);
    Debug::Log("QBIAPExample: QBIAPListener_OnProductPriceSuccess: " + price);
    Show(id + ": " + price);
}

void QBIAPExample::OnPurchased(const PurchaseEventArgs& args) {
    // The place in productIds is the item number, so the list order decides the grant: the third
    // id gives 2 and so 30 coins. An id outside the list is ignored.
    auto it = std::find(productIds.begin(), productIds.end(), args.purchasedProduct.id);
    if (it != productIds.end()) itemPurchaseSuccess(static_cast<int>(it - productIds.begin()));
}

void QBIAPExample::OnFailed(const std::string&) { itemPurchaseFail(); }

void QBIAPExample::itemPurchaseSuccess(int id) {
    static constexpr int kCoins[] = {120, 30, 100};
    if (id == 0) {
        Show("Item Purchase Successfully");
        return;
    }
    // kCoins starts at item 1, so item 3 reads kCoins[2], which is 100. This check keeps the index
    // within 0 to 2 even for a longer product list.
    if (id < 1 || id > 3) return;
    const int coins = kCoins[id - 1];
    // A missing balance counts as 0. ShowCoins reads the stored value back, so the write must come
    // first.
    PlayerPrefs::SetInt("dummycoins", PlayerPrefs::GetInt("dummycoins", 0) + coins);
    Show(std::to_string(coins) + " coins purchased");
    ShowCoins();
}

void QBIAPExample::itemPurchaseFail() { Show("Fail To Purchase Item"); }

void QBIAPExample::getItemPrice(std::string productID) { QBIAPAndroid::Instance().getProductPrice(productID); }

void QBIAPExample::purchaseItem(std::string productID) { QBIAPAndroid::Instance().purchaseThisProduct(productID); }

void QBIAPExample::restoreItems() { QBIAPAndroid::Instance().restorePurchases(); }

void QBIAPExample::callThisEventResponse(const IAPRestoreIDs& restoreIds) { Show(restoreIds.ToString()); }

void QBIAPExample::Show(const std::string& message) {
    if (Text* label = messageText.get()) label->text = message;
}

void QBIAPExample::ShowCoins() {
    if (Text* label = coinsText.get()) label->text = std::to_string(PlayerPrefs::GetInt("dummycoins", 0));
}

} // namespace wt
