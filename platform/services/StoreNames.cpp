/*
 * Translates the two store failure enums to names and back, with one table for each enum serving
 * both directions. Turning an unlisted name into a value throws, with the valid names in the
 * message.
 */
#include <array>
#include <stdexcept>
#include <utility>

#include "InitializationFailureReason.h"
#include "NameTable.h"
#include "PurchaseFailureReason.h"

namespace wt {
namespace {

using I = InitializationFailureReason;
using P = PurchaseFailureReason;

// The count has to match the rows. A fourth row does not compile until it is raised, and a count
// too high leaves a null name, from which ValueOrThrow cannot build a string.
constexpr std::array<std::pair<I, const char*>, 3> kInitReasons{{
    {I::PurchasingUnavailable, "PurchasingUnavailable"},
    {I::NoProductsAvailable, "NoProductsAvailable"},
    {I::AppNotKnown, "AppNotKnown"},
}};

// "Unknown" is a row of its own here, so it can be read back by name; the table above has no such
// row.
constexpr std::array<std::pair<P, const char*>, 8> kPurchaseReasons{{
    {P::PurchasingUnavailable, "PurchasingUnavailable"},
    {P::ExistingPurchasePending, "ExistingPurchasePending"},
    {P::ProductUnavailable, "ProductUnavailable"},
    {P::SignatureInvalid, "SignatureInvalid"},
    {P::UserCancelled, "UserCancelled"},
    {P::PaymentDeclined, "PaymentDeclined"},
    {P::DuplicateTransaction, "DuplicateTransaction"},
    {P::Unknown, "Unknown"},
}};

// The value named name; else an error that lists the names there are.
template <class E, std::size_t N>
E ValueOrThrow(const std::array<std::pair<E, const char*>, N>& names, const std::string& name, const char* what) {
    if (auto value = ValueIn(names, name)) return *value;
    // For the first table the list reads: PurchasingUnavailable, NoProductsAvailable, AppNotKnown.
    std::string known;
    for (const auto& entry : names) known += (known.empty() ? "" : ", ") + std::string(entry.second);
    throw std::invalid_argument("\"" + name + "\" is not " + what + " (" + known + ")");
}

} // namespace

std::string InitializationFailureReasonName(I reason) { return NameIn(kInitReasons, reason, "Unknown"); }
I InitializationFailureReasonFromName(const std::string& name) {
    return ValueOrThrow(kInitReasons, name, "an initialisation failure reason");
}
std::string PurchaseFailureReasonName(P reason) { return NameIn(kPurchaseReasons, reason, "Unknown"); }
P PurchaseFailureReasonFromName(const std::string& name) {
    return ValueOrThrow(kPurchaseReasons, name, "a purchase failure reason");
}

} // namespace wt
