/*
 * Declares the callbacks through which a store reports to the game. Initialisation is answered
 * first; purchases then arrive through ProcessPurchase or OnPurchaseFailed.
 */
#pragma once

#include <memory>
#include <string>

#include "InitializationFailureReason.h"
#include "PurchaseEventArgs.h"
#include "PurchaseFailureReason.h"
#include "PurchaseProcessingResult.h"

namespace wt {

// Declaring these is enough for the shared_ptr parameters below; a listener that calls their
// methods must include their headers.
class StoreController;
class StoreExtensionProvider;

// The game's side of the store: every answer arrives here, on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized(std::shared_ptr<StoreController> controller,
                               std::shared_ptr<StoreExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error, const std::string& message) = 0;
    // Unlike the other callbacks this one answers the store, through its return value.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason failureReason) = 0;
};

} // namespace wt
