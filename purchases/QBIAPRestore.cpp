/*
 * Runs the component's bindings on the hub's success and failure events, and turns adverts off
 * when the remove-ads product arrives. Awake reads that product's id before Start subscribes, so
 * no event is compared with an id not yet loaded.
 */
#include "QBIAPRestore.h"

#include "QBIAPListener.h"
#include "StorePurchaser.h"
#include "ads/AdActions.h"
#include "config/AdConstants.h"
#include "engine/Debug.h"
#include "services/BuildSettings.h"
#include "services/Services.h"

namespace wt {

void QBIAPRestore::Describe(TypeBuilder<QBIAPRestore>& t) {
    t.Field("onRestoreSuccess", &QBIAPRestore::onRestoreSuccess);
    t.Field("onRestoreFail", &QBIAPRestore::onRestoreFail);
    t.Method("fetchRestoreIds", &QBIAPRestore::fetchRestoreIds);
}

void QBIAPRestore::Awake() { removeAdsProductId_ = Services::Get<BuildSettings>().GetString("removeAdsProductId"); }

void QBIAPRestore::Start() {
    QBIAPListener::purchaseSuccess.Add(this, &QBIAPRestore::callRestoreSuccess);
    QBIAPListener::purchaseFail.Add(this, &QBIAPRestore::callRestoreFail);
}

void QBIAPRestore::OnDestroy() {
    QBIAPListener::purchaseSuccess.RemoveAll(this);
    QBIAPListener::purchaseFail.RemoveAll(this);
}

void QBIAPRestore::fetchRestoreIds() {
    if (StorePurchaser* purchaser = StorePurchaser::Instance()) purchaser->RestorePurchases();
}

void QBIAPRestore::callRestoreSuccess(const PurchaseEventArgs& args) {
    const std::string& id = args.purchasedProduct.id;
    Debug::Log("QBIAPRestore: callRestoreSuccess() Product ID: " + id);
    // The loop runs over a copy, so a binding that changes onRestoreSuccess cannot invalidate it.
    for (const Binding& b : std::vector(onRestoreSuccess)) b.Invoke(id);
    // The empty check keeps an unset build setting from matching a purchase that has no product
    // id.
    if (!removeAdsProductId_.empty() && id == removeAdsProductId_) AdActions::disableAds();
}

void QBIAPRestore::callRestoreFail(const std::string&) {
    for (const Binding& b : std::vector(onRestoreFail)) b.Invoke(std::string());
}

} // namespace wt
