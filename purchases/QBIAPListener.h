#pragma once

#include <string>

#include "IAPRestoreIDs.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "services/NativeStoreReceiver.h"
#include "services/PurchaseEventArgs.h"

namespace wt {

// The purchase event hub: the store purchaser and the native store plugin report here,
// and buttons and restore components listen to its process-wide events.
class QBIAPListener : public Component, public NativeStoreReceiver {
public:
    static inline Event<const PurchaseEventArgs&> purchaseSuccess;
    static inline Event<const std::string&> purchaseFail;
    static inline Event<const IAPRestoreIDs&> purchaseRestore;
    static inline Event<const std::string&, const std::string&> OnProductPriceSuccess;

    // The first live hub, or null.
    static QBIAPListener* Instance() { return instance_.get(); }

    void Awake() override;

    void purchaseSuccessfull(const PurchaseEventArgs& args) override;
    void purchaseFailed(const std::string& error) override;
    void purchaseRestored(const std::string& jsonData) override;
    void productPriceSuccessFull(const std::string& productID, const std::string& localizedPrice) override;

    static void Describe(TypeBuilder<QBIAPListener>& t);

private:
    static inline Ref<QBIAPListener> instance_;
};

} // namespace wt
