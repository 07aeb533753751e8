/*
 * Runs a purchase button from its price label to the grant. purchaseProduct subscribes to the
 * hub's result events and joins waiting_; the result callbacks undo both before they invoke the
 * bindings. A payment that nobody waits for goes through KeepUndelivered into KeptPayments, and a
 * shown button delivers it at once or when one is next enabled. Both static lists hold raw
 * pointers shared by all buttons, so a button must leave them before it is destroyed.
 */
#include "QBIAPButton.h"

#include <algorithm>

#include "KeptPayments.h"
#include "QBIAPListener.h"
#include "StorePurchaser.h"
#include "config/AdConstants.h"
#include "analytics/AnalyticsRoute.h"
#include "analytics/AttributionSdkInitializer.h"
#include "analytics/QBAnalysisManager.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

namespace wt {

void QBIAPButton::Describe(TypeBuilder<QBIAPButton>& t) {
    t.Field("productId", &QBIAPButton::productId);
    t.Field("_productPrice", &QBIAPButton::_productPrice);
    t.Field("isPriceLoaded", &QBIAPButton::isPriceLoaded);
    t.Field("_priceTxt", &QBIAPButton::_priceTxt);
    t.Field("onPurchaseSuccess", &QBIAPButton::onPurchaseSuccess);
    t.Field("onPurchaseFail", &QBIAPButton::onPurchaseFail);
    t.Method("purchaseProduct", &QBIAPButton::purchaseProduct);
    t.Method("StopAppOpen", &QBIAPButton::StopAppOpen);
}

void QBIAPButton::KeepUndelivered(const PurchaseEventArgs& args) {
    const std::string& productId = args.purchasedProduct.id;
    KeptPayments::Keep(args);
    Debug::Log("QBIAPButton: a payment for " + productId + " came with no purchase waiting; kept for its button");
    const auto shown =
        std::find_if(shown_.begin(), shown_.end(), [&](const QBIAPButton* b) { return b->productId == productId; });
    // One button is enough: DeliverKept takes the whole count, so a second button of the same
    // product would find nothing left.
    if (shown != shown_.end()) (*shown)->DeliverKept();
}

bool QBIAPButton::AnyWaiting(const std::string& productId) {
    return std::any_of(waiting_.begin(), waiting_.end(),
                       [&](const QBIAPButton* b) { return b->productId == productId; });
}

void QBIAPButton::OnEnable() {
    shown_.push_back(this);
    DeliverKept();
}

void QBIAPButton::OnDisable() { shown_.erase(std::remove(shown_.begin(), shown_.end(), this), shown_.end()); }

void QBIAPButton::DeliverKept() {
    if (KeptPayments::Count(productId) <= 0) return;
    // The stored count is already cleared when the first binding runs, so a binding that leads
    // back here returns at the check above instead of granting twice. A count of 2 invokes the
    // bindings twice.
    for (const KeptPayments::Payment& kept : KeptPayments::Take(productId)) {
        Debug::Log("QBIAPButton: delivering a kept payment for " + productId);
        InvokeAll(onPurchaseSuccess);
        // The price it was paid at, not this button's label, which may still be loading.
        ReportToAnalytics(kept.price.empty() ? _productPrice : kept.price,
                          kept.currency.empty() ? std::string(kUsd) : kept.currency);
        // Only a payment of this run still has its receipt; an earlier run's is not kept anywhere.
        if (kept.record) ReportToAttribution(*kept.record);
    }
    PlayerPrefs::Save(); // the grant and the end of the kept count together
}

void QBIAPButton::Start() {
    // Subscribed before the coroutine asks for the price, so the answer cannot be missed.
    QBIAPListener::OnProductPriceSuccess.Add(this, &QBIAPButton::OnPriceSuccess);
    if (Text* label = _priceTxt.get()) label->text = "Loading...";
    StartCoroutine(LoadItemPriceCR());
}

void QBIAPButton::OnDestroy() {
    // Harmless if the button was already disabled, since erasing an absent pointer does nothing;
    // it keeps a destroyed button out of shown_.
    OnDisable();
    QBIAPListener::OnProductPriceSuccess.RemoveAll(this);
    RemovePurchaseHandlers();
}

Sequence QBIAPButton::LoadItemPriceCR() {
    co_await WaitForSecondsRealtime(5);
    // One request per Start, with no retry here; the answer arrives through OnPriceSuccess.
    if (StorePurchaser* purchaser = StorePurchaser::Instance()) purchaser->getProductPrice(productId);
}

void QBIAPButton::OnPriceSuccess(const std::string& id, const std::string& price) {
    // The event is shared by the buttons of different products, so each one picks out its own.
    if (id != productId) return;
    // The purchase handlers stay: a purchase under way must still hear its result.
    Debug::Log("OnProductPriceSuccess Product ID: " + productId + " Price: " + price);
    _productPrice = price;
    isPriceLoaded = true;
    if (Text* label = _priceTxt.get()) label->text = price;
}

void QBIAPButton::purchaseProduct() {
    // Its result is on the way; listening twice would grant one payment twice.
    if (buying()) {
        Debug::Log("QBIAPButton: the purchase of " + productId + " is under way");
        return;
    }
    StorePurchaser* purchaser = StorePurchaser::Instance();
    if (!purchaser) return;
    // The handlers and the waiting_ entry go in before BuyProductID, so a result raised during
    // that call still finds them.
    if (purchaser->CanBuy(productId)) {
        QBIAPListener::purchaseSuccess.Add(this, &QBIAPButton::OnPurchaseSuccess);
        QBIAPListener::purchaseFail.Add(this, &QBIAPButton::OnPurchaseFail);
        waiting_.push_back(this);
    }
    // A purchase the store cannot start gets no answer: the button stays free to try again.
    purchaser->BuyProductID(productId);
}

void QBIAPButton::RemovePurchaseHandlers() {
    QBIAPListener::purchaseSuccess.RemoveAll(this);
    QBIAPListener::purchaseFail.RemoveAll(this);
    // Leaving waiting_ turns buying() false, which lets the button be pressed again.
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), this), waiting_.end());
}

void QBIAPButton::OnPurchaseSuccess(const PurchaseEventArgs& args) {
    if (args.purchasedProduct.id != productId) return;
    // Released before the bindings run: a binding that starts another purchase is not turned away
    // by buying(), and the handlers it adds are not removed afterwards.
    RemovePurchaseHandlers();
    InvokeAll(onPurchaseSuccess);
    ReportPurchase(args);
    Invoke("StopAppOpen", 1);
}

void QBIAPButton::ReportPurchase(const PurchaseEventArgs& args) const {
    ReportToAttribution(args);
    ReportToAnalytics(_productPrice, kUsd);
}

void QBIAPButton::ReportToAttribution(const PurchaseEventArgs& args) {
    if (AttributionSdkInitializer* attribution = AttributionSdkInitializer::Instance())
        attribution->OnProcessPurchase(args);
}

void QBIAPButton::ReportToAnalytics(const std::string& price, const std::string& currency) const {
    // The product is part of the event name: "gems" sends "gems_Success". Without a manager only
    // this event is skipped, and the one below still goes out.
    if (QBAnalysisManager* analytics = QBAnalysisManager::Instance()) analytics->CustomEvent(productId + "_Success");
    // The purchase itself is counted whether or not the backend start-up has reported.
    AnalyticsRoute::Send(AnalyticsRoute::Gate::Open, "IAP_Purchase",
                         {{"item_id", productId}, {"price", price}, {"currency", currency}});
}

// The argument is not looked at, so a failure of any product ends the wait of every button that is
// listening.
void QBIAPButton::OnPurchaseFail(const std::string&) {
    RemovePurchaseHandlers();
    InvokeAll(onPurchaseFail);
    Invoke("StopAppOpen", 1);
}

// Both result callbacks schedule this with a delay instead of calling it directly, so they do not
// clear the flag while their bindings run.
void QBIAPButton::StopAppOpen() { AdConstants::IsAdWasShowing = false; }

} // namespace wt
