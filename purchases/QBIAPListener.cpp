/*
 * Turns direct calls from the store side into static events, so a listener needs no pointer to the
 * hub. Arguments pass through unchanged, except that restored purchases arrive as JSON text and
 * are parsed first.
 */
#include "QBIAPListener.h"

#include "engine/Debug.h"
#include "engine/SceneManager.h"

namespace wt {

void QBIAPListener::Describe(TypeBuilder<QBIAPListener>& t) {
    t.Method("purchaseFailed", &QBIAPListener::purchaseFailed);
    t.Method("purchaseRestored", &QBIAPListener::purchaseRestored);
}

void QBIAPListener::Awake() {
    SceneManager::DontDestroyOnLoad(&gameObject());
    // A later hub leaves a live first one registered, yet its calls raise the same shared events.
    if (!instance_) instance_ = this;
}

void QBIAPListener::purchaseSuccessfull(const PurchaseEventArgs& args) { purchaseSuccess.Invoke(args); }

void QBIAPListener::purchaseFailed(const std::string& error) { purchaseFail.Invoke(error); }

void QBIAPListener::purchaseRestored(const std::string& jsonData) {
    purchaseRestore.Invoke(IAPRestoreIDs::Parse(jsonData));
}

void QBIAPListener::productPriceSuccessFull(const std::string& productID, const std::string& localizedPrice) {
    Debug::Log("ProductPriceInfoClassData: " + productID);
    Debug::Log("ProductPriceInfoClassData: " + localizedPrice);
    OnProductPriceSuccess.Invoke(productID, localizedPrice);
}

} // namespace wt
