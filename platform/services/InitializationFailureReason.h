#pragma once

#include <string>

namespace wt {

// Why the store could not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

std::string InitializationFailureReasonName(InitializationFailureReason reason);
// Throws std::invalid_argument for a name that is none of the reasons.
InitializationFailureReason InitializationFailureReasonFromName(const std::string& name);

} // namespace wt
