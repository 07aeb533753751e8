#pragma once

#include <string>

namespace wt {

// Why the store did not sell a product.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

std::string PurchaseFailureReasonName(PurchaseFailureReason reason);
// Throws std::invalid_argument for a name that is none of the reasons.
PurchaseFailureReason PurchaseFailureReasonFromName(const std::string& name);

} // namespace wt
